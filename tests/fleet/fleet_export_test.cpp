// The fleet export "Flotta_Automezzi.xls": the grid filled from the archive, the file byte for
// byte (empty archive, one and two vehicles, escaped cells in the Western code page), the
// editable columns, and the window's own texts.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include "common/ui/dialogs/help.h"
#include "fleet/frm_exp_flotta.h"
#include "fleet/vehicle_record.h"
#include "support/export_sheet.h"
#include "support/files.h"
#include "support/print.h"

namespace {

// The header cells of the file, with their widths.
const SheetHeaderCell kHeader[] = {
    {"Tipo veicolo", "250"},
    {"Marca e modello", "250"},
    {"Colore", "250"},
    {"Alimentazione", "250"},
    {"Targa", "250"},
    {"Impianti e accessori", "300"},
    {"Telaio", "250"},
    {"Data immatricolazione", "200"},
    {"Cilindrata", "200"},
    {"Cavalli fiscali / kW", "250"},
    {"Acquisto", "250"},
    {"Apparato Telepass", "250"},
    {"Numero posti", "150"},
    {"Tessera Viacard", "250"},
    {"Destinazione ed uso", "250"},
    {"Pneumatici", "250"},
    {"Compatibilità ambientale", "200"},
    {"Libretto circolazione e Certificato proprietà", "300"},
    {"Compagnia assicurazione", "250"},
    {"Incidenti subiti", "300"},
    {"Stato veicolo", "250"},
    {"Proprietario o responsabile", "250"},
    {"Codice fiscale", "200"},
    {"Telefono preferenziale", "250"},
    {"Note", "350"},
};

// Supplies the sheet's title and header, so a test gives only its data rows.
QByteArray ExpectedFile(const QList<QStringList>& rows) {
  return ExpectedSheet("Flotta Automezzi", kHeader, rows);
}

// 25 cells: "Data:   Prezzo:" in the purchase column, empty but those given (file columns
// from 1).
QStringList Cells(std::initializer_list<std::pair<int, const char*>> given) {
  // Starts with 25 empty texts, one for each file column; the grid's number column is not among
  // them.
  QStringList cells(25);
  // Index 10 is column 11, the purchase. An empty date leaves "Data: " directly followed by "
  // Prezzo: ", hence three blanks; the blank after the last colon is missing because the file
  // trims its cells.
  cells[10] = QStringLiteral("Data:   Prezzo:");
  // Columns count from 1 here: column 5, the plate, goes into cells[4].
  for (const auto& [column, text] : given) cells[column - 1] = QString::fromUtf8(text);
  return cells;
}

// The archive and the exported file share one temporary program folder, so a test can add vehicles
// between two runs and export again over the earlier file.
class FleetExportTest : public ::testing::Test {
 protected:
  void addVehicle(RecordFields fields) {
    AppendRecord(folder.file(kVehicleArchive), TAutomezzoRecord, fields);
  }
  void run(const std::function<void(TfrmExpFlotta&)>& use) { RunExportWindow(desktop, use); }
  QByteArray file() { return ReadFileBytes(folder.file("Flotta_Automezzi.xls")); }

  FakeDesktop desktop;
  TempProgramFolder folder;
};

TEST_F(FleetExportTest, AnEmptyArchiveExportsTenRowsOfEmptyCells) {
  run([&](TfrmExpFlotta& w) {
    EXPECT_EQ(w.objectName(), "frmExpFlotta");
    EXPECT_EQ(w.windowTitle(), " Esporta archivio parco automezzi in Microsoft Excel");
    const QAbstractItemModel* model = w.grid()->model();
    EXPECT_EQ(model->rowCount(), 10);
    // The grid has the file's 25 columns plus the row number in front, so grid column c matches
    // kHeader[c - 1]. A wrong count stops the test before the loop relies on it.
    ASSERT_EQ(model->columnCount(), 26);
    // Not the same widths as in the file: grid column 18, the registration papers, is 250 wide
    // here and 300 in kHeader.
    const int gridWidths[26] = {60,  250, 250, 250, 250, 250, 300, 250, 200, 200, 250, 250, 250,
                                150, 250, 250, 250, 200, 250, 250, 300, 250, 250, 200, 250, 350};
    for (int c = 0; c < 26; ++c) {
      EXPECT_EQ(w.grid()->columnWidth(c), gridWidths[c]) << c;
      EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString(),
                c == 0 ? QStringLiteral("N.") : QString::fromUtf8(kHeader[c - 1].text))
          << c;
    }
    w.cmdEsportaClick();
  });
  // Opening the export on a missing archive creates it.
  EXPECT_TRUE(QFileInfo::exists(folder.file("Flotta_Automezzi.pro")));
  // In these filler rows the purchase cell is empty too; "Data:   Prezzo:" appears only in the row
  // of a stored vehicle.
  EXPECT_EQ(file(), ExpectedFile(QList<QStringList>(10, QStringList(25))));
}

TEST_F(FleetExportTest, OneRowPerVehicleInFileOrder) {
  // Peso, Litro, Assi, Disponibile, File01 and Desc01 are filled although no column shows them, so
  // a value leaking into the sheet would break the comparison.
  addVehicle({{"Veicolo", "Autovettura"},
              {"Marca", "Fiat"},
              {"Modello", "Panda"},
              {"Colore", "Blu"},
              {"Alimentazione", "GPL"},
              {"Targa", "AB123CD"},
              {"Impianti", "Clima"},
              {"Telaio", "ZFA312"},
              {"Immatricolazione", "01/03/2019"},
              {"Cilindrata", "1242"},
              {"Cavalli", "51 kW"},
              {"DataAcq", "01/02/2020"},
              {"PrezzoAcq", "9500"},
              {"Telepass", "T-1"},
              {"Posti", "5"},
              {"Peso", "1,2"},
              {"Viacard", "V-2"},
              {"Litro", "18"},
              {"Uso", "Noleggio"},
              {"Pneumatici", "175/65 R14"},
              {"Assi", "2"},
              {"Ambientale", "Euro 6"},
              {"Officina", "Libretto 123"},
              {"Compagnia", "Assicura"},
              {"Incidenti", "Nessuno"},
              {"Stato", "Buono"},
              {"Conducente", "Rossi Mario"},
              {"CodFisc", "RSSMRA80A01H501U"},
              {"Recapito", "333 1234567"},
              {"Disponibile", "Sì"},
              {"Note", "ok"},
              {"File01", "libretto.pdf"},
              {"Desc01", "Libretto"}});
  // Two cells join two fields each: make with model, and purchase date with price. The papers
  // column comes from Officina and the owner column from Conducente.
  QStringList first = {"Autovettura",
                       "Fiat Panda",
                       "Blu",
                       "GPL",
                       "AB123CD",
                       "Clima",
                       "ZFA312",
                       "01/03/2019",
                       "1242",
                       "51 kW",
                       "Data: 01/02/2020  Prezzo: 9500",
                       "T-1",
                       "5",
                       "V-2",
                       "Noleggio",
                       "175/65 R14",
                       "Euro 6",
                       "Libretto 123",
                       "Assicura",
                       "Nessuno",
                       "Buono",
                       "Rossi Mario",
                       "RSSMRA80A01H501U",
                       "333 1234567",
                       "ok"};
  run([&](TfrmExpFlotta& w) {
    // With this variable set, the window's picture is also saved in the folder it names; otherwise
    // nothing extra is written.
    const QString look = QString::fromLocal8Bit(qgetenv("MOVIRA_LOOK_DIR"));
    if (!look.isEmpty()) w.grab().save(look + "/esporta_flotta.png");
    // One vehicle gives one row: the ten filler rows belong to the empty archive only.
    EXPECT_EQ(w.grid()->model()->rowCount(), 1);
    // The grid row is the file row with the vehicle's number in front; the file leaves the number
    // out.
    EXPECT_EQ(GridRow(w, 0), QStringList{"1"} + first);
    w.cmdEsportaClick();
  });
  EXPECT_EQ(file(), ExpectedFile({first}));

  // A vehicle without make, model or purchase: the grid keeps the blanks, the file not.
  addVehicle({{"Veicolo", "Rimorchio"}, {"Targa", "XA12345"}});
  run([&](TfrmExpFlotta& w) {
    EXPECT_EQ(w.grid()->model()->rowCount(), 2);
    const QStringList second = GridRow(w, 1);
    EXPECT_EQ(second[0], "2");
    // The single blank is the one that joins an empty make to an empty model.
    EXPECT_EQ(second[2], " ");
    EXPECT_EQ(second[11], "Data:   Prezzo: ");
    w.cmdEsportaClick();
  });
  // The second export replaces the first file, so the first vehicle appears once and not twice.
  EXPECT_EQ(file(), ExpectedFile({first, Cells({{1, "Rimorchio"}, {5, "XA12345"}})}));
  // The whole sheet is written without line breaks.
  EXPECT_FALSE(file().contains('\n'));
  EXPECT_FALSE(file().contains('\r'));
}

TEST_F(FleetExportTest, CellTextsAreEscapedAndWrittenInTheWesternCodePage) {
  addVehicle({{"Veicolo", "Quad <4x4>"},
              {"Marca", "Citroën"},
              {"Modello", "\"C3\""},
              {"Compagnia", "Assicura & C."},
              {"Note", "A & B </td><td>x"},
              {"PrezzoAcq", "€ 9.500"},
              {"Conducente", "Łukasz"}});
  run([](TfrmExpFlotta& w) { w.cmdEsportaClick(); });
  const QByteArray bytes = file();
  // The angle brackets, quotes and ampersand become entities. Ł does not exist in the Western code
  // page and turns into a question mark, while ë does and stays.
  QStringList cells = Cells({{1, "Quad &lt;4x4&gt;"},
                             {2, "Citroën &quot;C3&quot;"},
                             {19, "Assicura &amp; C."},
                             {22, "?ukasz"},
                             {25, "A &amp; B &lt;/td&gt;&lt;td&gt;x"}});
  // The price is given without a date, so the three blanks stay and the price follows the last
  // colon after one more.
  cells[10] = QStringLiteral("Data:   Prezzo: € 9.500");
  EXPECT_EQ(bytes, ExpectedFile({cells}));
  // These checks look for the bytes themselves, without the helper that builds the expected sheet:
  // ë is 0xEB, the euro sign 0x80 and à 0xE0.
  EXPECT_TRUE(bytes.contains("Citro\xEBn &quot;C3&quot;"));
  EXPECT_TRUE(bytes.contains("Prezzo: \x80 9.500"));
  EXPECT_TRUE(bytes.contains("Compatibilit\xE0 ambientale"));
  // 25 header cells and 25 cells of the one vehicle. The closing tag inside the note was escaped,
  // or the count would be 51.
  EXPECT_EQ(bytes.count("</td>"), 50);
}

TEST_F(FleetExportTest, OwnerCodeAndPhoneCanBeChangedInTheGridButNotTheArchive) {
  addVehicle({{"Veicolo", "Camper"}, {"CodFisc", "VECCHIO"}, {"Recapito", "011"}});
  // Kept to show at the end that changes made in the grid reach the exported file but never the
  // archive.
  const QByteArray archive = ReadFileBytes(folder.file("Flotta_Automezzi.pro"));
  run([&](TfrmExpFlotta& w) {
    QAbstractItemModel* model = w.grid()->model();
    // Columns 23 and 24 are the tax code and the phone; the number in column 0 makes these indexes
    // equal to the file's columns counted from 1.
    for (int c = 0; c < 26; ++c)
      EXPECT_EQ(bool(model->flags(model->index(0, c)) & Qt::ItemIsEditable), c == 23 || c == 24)
          << c;
    // The outer blanks are gone in the exported cell, the inner one stays.
    EXPECT_TRUE(model->setData(model->index(0, 24), QStringLiteral("  347 000 ")));
    // The tax code is being typed when the export is clicked.
    w.grid()->setCurrentIndex(model->index(0, 23));
    w.grid()->edit(model->index(0, 23));
    // Lets the cell's editor open and take the focus before it is looked up.
    QApplication::processEvents();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    // The typing replaces "VECCHIO" and is not confirmed with Enter, so the export must take the
    // text over from the open editor itself.
    QTest::keyClicks(editor, QStringLiteral("NUOVO"));
    w.cmdEsportaClick();
  });
  EXPECT_TRUE(
      file().contains("<td style=\"text-align: left;\" sdnum=\"1040;0;@\">NUOVO</td>"
                      "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">347 000</td>"))
      << file().toStdString();
  EXPECT_EQ(ReadFileBytes(folder.file("Flotta_Automezzi.pro")), archive);
}

TEST_F(FleetExportTest, HelpHasItsOwnTopic) {
  QString title;
  // Runs for each modal window shown. The first call gets the export window and clicks its help
  // command; that opens the help window, and the second call reads its heading.
  desktop.onModal = [&](QDialog& shown) {
    if (auto* exp = qobject_cast<TfrmExpFlotta*>(&shown))
      exp->cmdGuidaClick();
    else if (auto* heading = shown.findChild<QLabel*>("lblTitolo"))
      title = heading->text();
  };
  QWidget owner;
  ShowOnDemand<TfrmExpFlotta>(&owner);
  EXPECT_EQ(desktop.modalWindows, (QStringList{"frmExpFlotta", "frmGuida"}));
  EXPECT_EQ(title, "Esportazione archivio Parco Automezzi in Microsoft Excel");
  const QStringList paragraphs = HelpParagraphs(HelpTopics::ExpFlotta);
  EXPECT_EQ(paragraphs.size(), 3);
  // The exact length makes the test fail when a single character of the topic is added or lost.
  EXPECT_EQ(HelpText(HelpTopics::ExpFlotta).size(), 689);
  EXPECT_TRUE(paragraphs[1].contains("Flotta_Automezzi.xls"));
}

}  // namespace
