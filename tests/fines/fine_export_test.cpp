// The fine export "Multe.xls": its 25 columns, a fine row by row, the rental columns of a fine
// without rental data, escaping, the editable columns, the help, and LibreOffice reading it.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QLabel>
#include <QTableView>

#include "common/ui/dialogs/help.h"
#include "fines/fine_record.h"
#include "fines/frm_exp_multe.h"
#include "support/export_sheet.h"
#include "support/files.h"
#include "support/libreoffice.h"

namespace {

// One entry for each exported cell of a row, in sheet order. The grid has "N." in front of these,
// so grid column c answers to kHeader[c - 1]: column 4 is "Città", entry 3. Adding or moving an
// entry shifts the expected rows below as well as kGridWidths and kEditable.
const SheetHeaderCell kHeader[] = {
    {"Verbale n.", "200"},
    {"Data verbale", "200"},
    {"Ente emittente", "250"},
    {"Città", "250"},
    {"Agente accertatore", "250"},
    {"Data notifica", "200"},
    {"Importo sanzione", "200"},
    {"Proprietario veicolo", "250"},
    {"Cliente responsabile", "250"},
    {"Codice fiscale", "200"},
    {"Telefono", "200"},
    {"Contratto n.", "200"},
    {"Data contratto", "200"},
    {"Inizio noleggio", "250"},
    {"Fine noleggio", "250"},
    {"Tipo veicolo", "250"},
    {"Marca", "250"},
    {"Modello", "250"},
    {"Targa", "200"},
    {"Infrazione", "250"},
    {"Articolo violato", "200"},
    {"Data infrazione", "200"},
    {"Ora infrazione", "200"},
    {"Esito ricorso", "250"},
    {"Data ricorso", "200"},
};
// Indexed by grid column, so it has one entry more than kHeader. The widths are the grid's own and
// need not match the second value in kHeader: "Data verbale" is 120 here and "200" there.
const int kGridWidths[26] = {60,  150, 120, 250, 200, 250, 200, 200, 250, 250, 150, 200, 200,
                             200, 250, 250, 250, 250, 250, 180, 250, 200, 200, 200, 250, 200};
// The columns the user may change before exporting (grid columns, "N." being 0).
const int kEditable[] = {7, 14, 16, 17, 18, 19, 21, 24, 25};

// GoogleTest builds a new fixture for each test, so every test starts with its own program folder
// and its own record of what the desktop was asked to do.
class FineExportTest : public ::testing::Test {
 protected:
  // Appends one fine to the archive. Call it before run, since the window lists what the archive
  // holds; the order of the calls is the order of the rows.
  void addFine(RecordFields fields) {
    AppendRecord(folder.file(kFineArchive), TMultaRecord, fields);
  }
  void run(const std::function<void(TfrmExpMulte&)>& use) { RunExportWindow(desktop, use); }
  QString path() const { return folder.file("Multe.xls"); }

  FakeDesktop desktop;
  TempProgramFolder folder;
};

// With no fine added the grid still shows ten blank rows, and these are exported like real ones.
TEST_F(FineExportTest, TheGridHasItsColumnsAndAnEmptyArchiveExportsTenEmptyRows) {
  run([&](TfrmExpMulte& w) {
    EXPECT_EQ(w.objectName(), "frmExpMulte");
    EXPECT_EQ(w.windowTitle(), " Esporta archivio ricorsi multe in Microsoft Excel");
    const QAbstractItemModel* model = w.grid()->model();
    EXPECT_EQ(model->rowCount(), 10);
    // Asserted rather than expected, because the loop indexes two tables that end at column 25.
    ASSERT_EQ(model->columnCount(), 26);
    for (int c = 0; c < 26; ++c) {
      EXPECT_EQ(w.grid()->columnWidth(c), kGridWidths[c]) << c;
      EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString(),
                c == 0 ? QStringLiteral("N.") : QString::fromUtf8(kHeader[c - 1].text));
    }
    w.cmdEsportaClick();
  });
  EXPECT_TRUE(QFileInfo::exists(folder.file("Multe.pro")));
  // The comparison is byte for byte: ten rows of 25 empty cells. The row number "N." is left out
  // of the sheet, hence 25 and not 26.
  EXPECT_EQ(ReadFileBytes(path()),
            ExpectedSheet("Ricorsi Multe", kHeader, QList<QStringList>(10, QStringList(25))));
  // The path is handed over inside double quotes, and the list comparison also proves that the
  // file is opened just once.
  EXPECT_EQ(desktop.opened, QStringList{"\"" + path() + "\""});
}

TEST_F(FineExportTest, EachFineIsARowAndOnlyTheDesignedColumnsCanBeChanged) {
  // The 29 fields become 25 cells: "Ditta" and "Sospeso" have no column, and each rental date is
  // joined with its time. The values with <, >, & and double quotes are there for the escaping.
  addFine({{"NumVerb", "A123"},
           {"DataVerb", "05/02/2024"},
           {"EnteVerb", "Polizia <Locale>"},
           {"CittaVerb", "Parma"},
           {"Agente", "Ag. Neri"},
           {"DataNot", "10/02/2024"},
           {"Importo", "41,00"},
           {"Proprietario", "Autonoleggi Sole & C."},
           {"Cliente", "Rossi \"Mario\""},
           {"CodFisc", "RSSMRA80A01H501U"},
           {"Recapito", "333 1"},
           {"NumContratto", "15"},
           {"DataContratto", "03/01/2024"},
           {"DataInizio", "03/01/2024"},
           {"OraInizio", "09:00"},
           {"DataFine", "05/01/2024"},
           {"OraFine", "18:30"},
           {"Veicolo", "Autovettura"},
           {"Marca", "Fiat"},
           {"Modello", "Panda"},
           {"Targa", "AB123CD"},
           {"Infrazione", "Sosta"},
           {"Articolo", "158"},
           {"DataInf", "04/01/2024"},
           {"OraInf", "11:15"},
           {"Esito", "Accolto"},
           {"Data", "12/02/2024"},
           {"Ditta", "non esportata"},
           {"Sospeso", "Sì"}});
  // Without rental data and without an amount.
  addFine({{"NumVerb", "B7"}, {"Cliente", "Verdi"}});
  // Taken before the window opens, to prove at the end that editing a cell and exporting leave the
  // archive unchanged.
  const QByteArray archive = ReadFileBytes(folder.file(kFineArchive));
  run([&](TfrmExpMulte& w) {
    QAbstractItemModel* model = w.grid()->model();
    ASSERT_EQ(model->rowCount(), 2);
    // The labels stay when date and time are empty, which leaves two blanks in the middle and one
    // at the end.
    EXPECT_EQ(GridRow(w, 1)[14], "Data:  - Ora: ");
    // A missing amount stays empty in the grid instead of turning into "0,00".
    EXPECT_EQ(GridRow(w, 1)[7], "");
    // Every column is checked both ways, so a column that becomes editable by mistake fails just
    // like one that stops being so.
    for (int c = 0; c < 26; ++c)
      EXPECT_EQ(bool(model->flags(model->index(0, c)) & Qt::ItemIsEditable),
                std::find(std::begin(kEditable), std::end(kEditable), c) != std::end(kEditable))
          << c;
    // Changes the outcome of the second fine, with a blank on either side. Grid column 24 is cell
    // 23 of the sheet, where the text is expected without those blanks.
    EXPECT_TRUE(model->setData(model->index(1, 24), QStringLiteral(" In attesa ")));
    w.cmdEsportaClick();
  });
  QStringList first = {"A123",
                       "05/02/2024",
                       "Polizia &lt;Locale&gt;",
                       "Parma",
                       "Ag. Neri",
                       "10/02/2024",
                       "41,00",
                       "Autonoleggi Sole &amp; C.",
                       "Rossi &quot;Mario&quot;",
                       "RSSMRA80A01H501U",
                       "333 1",
                       "15",
                       "03/01/2024",
                       "Data: 03/01/2024 - Ora: 09:00",
                       "Data: 05/01/2024 - Ora: 18:30",
                       "Autovettura",
                       "Fiat",
                       "Panda",
                       "AB123CD",
                       "Sosta",
                       "158",
                       "04/01/2024",
                       "11:15",
                       "Accolto",
                       "12/02/2024"};
  QStringList second(25);
  second[0] = "B7";
  second[8] = "Verdi";
  // Trimming on export removes the final blank seen in the grid but keeps the two in the middle.
  second[13] = second[14] = "Data:  - Ora:";
  second[23] = "In attesa";
  EXPECT_EQ(ReadFileBytes(path()), ExpectedSheet("Ricorsi Multe", kHeader, {first, second}));
  EXPECT_FALSE(ReadFileBytes(path()).contains("non esportata"));
  EXPECT_EQ(ReadFileBytes(folder.file(kFineArchive)), archive);

  // These checks run only when the helper returns a sheet; otherwise the byte comparison above
  // stands alone.
  if (const auto sheet = SheetAsLibreOfficeReadsIt(path())) {
    // The heading row and the two fines.
    ASSERT_EQ(sheet->size(), 3);
    EXPECT_EQ((*sheet)[0].size(), 25);
    EXPECT_EQ((*sheet)[0][3], "Città");
    EXPECT_EQ((*sheet)[1][2], "Polizia <Locale>");
    EXPECT_EQ((*sheet)[1][8], "Rossi \"Mario\"");
    EXPECT_EQ((*sheet)[1][6], "41,00");
    // HTML folds the two blanks of the file into one on reading.
    EXPECT_EQ((*sheet)[2][13], "Data: - Ora:");
  }
}

TEST_F(FineExportTest, HelpHasItsOwnTopic) {
  QString title;
  // The handler serves both windows. For the export window it presses the help command, which
  // opens the help while the export is still shown; the handler then runs again and takes the
  // heading from the second window.
  desktop.onModal = [&](QDialog& shown) {
    if (auto* exp = qobject_cast<TfrmExpMulte*>(&shown))
      exp->cmdGuidaClick();
    else if (auto* heading = shown.findChild<QLabel*>("lblTitolo"))
      title = heading->text();
  };
  QWidget owner;
  ShowOnDemand<TfrmExpMulte>(&owner);
  EXPECT_EQ(desktop.modalWindows, (QStringList{"frmExpMulte", "frmGuida"}));
  EXPECT_EQ(title, "Esportazione archivio ricorsi multe in Microsoft Excel");
  // The counts pin the wording of the export topic and of the general fines topic, so a change to
  // either text needs new numbers here.
  EXPECT_EQ(HelpParagraphs(HelpTopics::ExpMulte).size(), 3);
  EXPECT_EQ(HelpText(HelpTopics::ExpMulte).size(), 685);
  EXPECT_EQ(HelpParagraphs(HelpTopics::Multe).size(), 7);
  EXPECT_EQ(HelpText(HelpTopics::Multe).size(), 2215);
}

}  // namespace
