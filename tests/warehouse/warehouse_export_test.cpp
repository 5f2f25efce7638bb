// The warehouse export "Magazzino.xls": the grid in its own column order, the file byte for
// byte with its own header for the purchase document, escaped cells, the editable columns,
// and the sheet as LibreOffice reads it.
#include <QAbstractItemModel>
#include <QLabel>
#include <QTableView>

#include "common/ui/dialogs/help.h"
#include "rates_warehouse/article_record.h"
#include "rates_warehouse/frm_exp_magazzino.h"
#include "support/export_sheet.h"
#include "support/files.h"
#include "support/libreoffice.h"

namespace {

// Drives the export window against a temporary archive and checks both the grid it shows and the
// file it leaves. Each test appends records first, then opens the window through the fixture, and
// reads the file once the window's callback has returned. The expected bytes are rebuilt from this
// header table plus rows of cells already escaped. The table has 23 entries for a grid of 24
// columns, because the row number in grid column 0 is not exported: entry i belongs to grid column
// i + 1.
const SheetHeaderCell kHeader[] = {
    {"Codice articolo", "250"},
    {"Tipologia", "250"},
    {"Marca", "250"},
    {"Modello", "250"},
    {"Descrizione", "400"},
    {"Accessori", "400"},
    {"Fornitore", "250"},
    {"Recapito preferenziale", "250"},
    {"Data acquisto", "200"},
    {"Estremi documento acquisto", "350"},
    {"Modalità ordine merce", "350"},
    {"Giacenza", "200"},
    {"Costo", "200"},
    {"Valore", "200"},
    {"Prezzo senza IVA", "200"},
    {"Perc. IVA", "150"},
    {"Prezzo con IVA", "200"},
    {"Collocazione in magazzino", "350"},
    {"Altezza", "200"},
    {"Larghezza", "200"},
    {"Lunghezza", "200"},
    {"Scadenza", "200"},
    {"Note", "400"},
};

// Googletest builds a new fixture for each test, so records and exported files never carry over
// from one test to the next. Records must be added before the window is run on them, and the file
// is read from disk again at each call.
class WarehouseExportTest : public ::testing::Test {
 protected:
  void addArticle(RecordFields fields) {
    AppendRecord(folder.file(kArticleArchive), TArticoloRecord, fields);
  }
  void run(const std::function<void(TfrmExpMagazzino&)>& use) { RunExportWindow(desktop, use); }
  QString path() const { return folder.file("Magazzino.xls"); }
  QByteArray file() { return ReadFileBytes(path()); }

  FakeDesktop desktop;
  TempProgramFolder folder;
};

TEST_F(WarehouseExportTest, AnEmptyArchiveExportsTenRowsUnderTheHeader) {
  run([](TfrmExpMagazzino& w) {
    EXPECT_EQ(w.windowTitle(), " Esporta archivio prodotti e servizi in Microsoft Excel");
    const QAbstractItemModel* model = w.grid()->model();
    EXPECT_EQ(model->rowCount(), 10);
    // The later checks index columns up to 10, so a wrong count ends the callback here. ASSERT
    // leaves only the lambda: the file comparison after it still runs.
    ASSERT_EQ(model->columnCount(), 24);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "N.");
    EXPECT_EQ(model->headerData(10, Qt::Horizontal).toString(), "Estremi documento di acquisto");
    EXPECT_EQ(w.grid()->columnWidth(10), 350);
    EXPECT_EQ(w.grid()->columnWidth(5), 350);
    w.cmdEsportaClick();
  });
  // With no records the ten blank grid rows are still written, each as 23 empty cells without a
  // row number.
  EXPECT_EQ(file(), ExpectedSheet("Magazzino", kHeader, QList<QStringList>(10, QStringList(23))));
}

TEST_F(WarehouseExportTest, RowsFollowTheGridOrderWithoutMinimumStockOrAttachments) {
  // The fields are given in a different order from the grid, for example Accessori before
  // Descrizione, so a file that followed this order would fail the comparison.
  addArticle({{"Codice", "00743"},          {"Tipologia", "Filtri"},
              {"Marca", "Bosch"},           {"Modello", "P 3300"},
              {"Accessori", "Guarnizione"}, {"Descrizione", "Filtro"},
              {"Fornitore", "Ricambi"},     {"Recapiti", "011"},
              {"Data", "03/02/2024"},       {"Costo", "2,50"},
              {"Valore", "10,00"},          {"Documento", "Fatt. 12"},
              {"Ordine", "Telefono"},       {"Prezzo", "10,00"},
              {"PercIva", "22,00"},         {"Prezzo_con_Iva", "12,20"},
              {"Collocazione", "B"},        {"Giacenza", "4"},
              {"Sottoscorta", "99"},        {"Altezza", "1"},
              {"Larghezza", "2"},           {"Lunghezza", "3"},
              {"Scadenza", "2026"},         {"Note", "R & D <x>"},
              {"File01", "a.pdf"},          {"Cartella", "C:\\x"}});
  addArticle({{"Codice", "B2"}});
  // Cells are in file order, one place left of the grid: Giacenza is cell 11 here and grid column
  // 12.
  const QStringList first = {"00743",
                             "Filtri",
                             "Bosch",
                             "P 3300",
                             "Filtro",
                             "Guarnizione",
                             "Ricambi",
                             "011",
                             "03/02/2024",
                             "Fatt. 12",
                             "Telefono",
                             "4",
                             "2,50",
                             "10,00",
                             "10,00",
                             "22,00",
                             "12,20",
                             "B",
                             "1",
                             "2",
                             "3",
                             "2026",
                             "R &amp; D &lt;x&gt;"};
  // Fields never set in the record must come out as empty cells, not as zeros.
  QStringList second(23);
  second[0] = "B2";
  run([&](TfrmExpMagazzino& w) {
    EXPECT_EQ(w.grid()->model()->rowCount(), 2);
    // The grid holds the raw text; the entities appear only in the file.
    EXPECT_EQ(GridRow(w, 0).at(23), "R & D <x>");
    EXPECT_EQ(GridRow(w, 1).at(0), "2");
    w.cmdEsportaClick();
  });
  EXPECT_EQ(file(), ExpectedSheet("Magazzino", kHeader, {first, second}));
  // 99 was given only to Sottoscorta, so finding it would mean that field had leaked into the
  // sheet.
  EXPECT_FALSE(file().contains("99"));
  // The accented letter must be the single byte E0, as in Latin-1; UTF-8 would write C3 A0.
  EXPECT_TRUE(file().contains("Modalit\xE0 ordine merce"));

  const auto sheet = SheetAsLibreOfficeReadsIt(path());
  ASSERT_TRUE(sheet.has_value()) << "LibreOffice could not read the file";
  ASSERT_EQ(sheet->size(), 3);
  EXPECT_EQ(sheet->at(0).at(9), "Estremi documento acquisto");
  // The leading zeros survive only if the code is read as text, not as a number.
  EXPECT_EQ(sheet->at(1).at(0), "00743");
  EXPECT_EQ(sheet->at(1).at(22), "R & D <x>");
}

TEST_F(WarehouseExportTest, TheEditableColumnsChangeTheFileButNotTheArchive) {
  addArticle({{"Codice", "A"}, {"Accessori", "vecchi"}});
  // Taken before the window opens, as the baseline for the byte comparison at the end.
  const QByteArray archive = ReadFileBytes(folder.file(kArticleArchive));
  run([&](TfrmExpMagazzino& w) {
    QAbstractItemModel* model = w.grid()->model();
    // Column 6 is Accessori, and 19 to 22 run from Altezza to Scadenza; all the others must refuse
    // editing.
    for (int c = 0; c < 24; ++c)
      EXPECT_EQ(bool(model->flags(model->index(0, c)) & Qt::ItemIsEditable),
                c == 6 || (c >= 19 && c <= 22))
          << c;
    EXPECT_TRUE(model->setData(model->index(0, 6), QStringLiteral("nuovi")));
    EXPECT_TRUE(model->setData(model->index(0, 22), QStringLiteral("2030")));
    w.cmdEsportaClick();
  });
  EXPECT_TRUE(file().contains("nuovi"));
  EXPECT_TRUE(file().contains("2030"));
  EXPECT_EQ(ReadFileBytes(folder.file(kArticleArchive)), archive);
}

TEST_F(WarehouseExportTest, NoToTheQuestionWritesNothingAndHelpHasItsTopic) {
  // The other tests queue no answer and still get a file, so this No is what stops the export.
  desktop.answers = {BoxAnswer::No};
  run([](TfrmExpMagazzino& w) { w.cmdEsportaClick(); });
  EXPECT_FALSE(QFile::exists(path()));

  QString title;
  // Runs for both dialogs: the export window asks for help, then the help window, shown in turn,
  // gives up its heading. If help never opened, the title would stay empty and the comparison
  // below would fail.
  desktop.onModal = [&](QDialog& shown) {
    if (auto* exp = qobject_cast<TfrmExpMagazzino*>(&shown))
      exp->cmdGuidaClick();
    else if (auto* heading = shown.findChild<QLabel*>("lblTitolo"))
      title = heading->text();
  };
  QWidget owner;
  ShowOnDemand<TfrmExpMagazzino>(&owner);
  EXPECT_EQ(title, "Esportazione archivio prodotti e servizi in Microsoft Excel");
  EXPECT_EQ(HelpParagraphs(HelpTopics::ExpMagazzino).size(), 3);
  EXPECT_EQ(HelpText(HelpTopics::ExpMagazzino).size(), 705);
}

}  // namespace
