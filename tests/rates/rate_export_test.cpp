// The rate export "Tariffario.xls": the grid filled from the archive, the file byte for byte,
// the editable columns, the two questions, and the sheet as LibreOffice reads it.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QTableView>

#include "common/ui/dialogs/help.h"
#include "rates_warehouse/frm_exp_tariffario.h"
#include "rates_warehouse/rate_record.h"
#include "support/export_sheet.h"
#include "support/files.h"
#include "support/libreoffice.h"
#include "support/print.h"

namespace {

// Title and width of the 25 columns in the file. The grid has 26, as its first column is the row
// number, so file column i is grid column i + 1: Note is 20 here and 21 in the grid.
const SheetHeaderCell kHeader[] = {
    {"Tariffa", "250"},
    {"Descrizione", "300"},
    {"Codice", "200"},
    {"Importo unitario", "200"},
    {"Criterio conteggio", "300"},
    {"Criterio calcolo eccedenza", "300"},
    {"Tipo veicolo", "250"},
    {"Classe", "250"},
    {"Alimentazione", "250"},
    {"Posti", "150"},
    {"Modalità di ritiro", "300"},
    {"Modalità di riconsegna", "300"},
    {"Listino di appartenenza", "250"},
    {"Prezzo in listino", "200"},
    {"Descrizione in listino", "300"},
    {"Modalità di pagamento", "250"},
    {"Banca d'appoggio", "250"},
    {"Cauzione", "250"},
    {"IBAN", "250"},
    {"Intestatario C/C", "250"},
    {"Note", "300"},
    {"Patente", "200"},
    {"Documenti richiesti", "300"},
    {"Assicurazioni", "300"},
    {"Altri requisiti", "300"},
};

// Cells must be passed already escaped for markup, as they stand in the file, for instance with
// &amp; for an ampersand.
QByteArray ExpectedFile(const QList<QStringList>& rows) {
  return ExpectedSheet("Tariffario Noleggi", kHeader, rows);
}

class RateExportTest : public ::testing::Test {
 protected:
  // Fields not named are left blank, which is how a record with only a code exports 24 empty
  // cells.
  void addRate(RecordFields fields) {
    AppendRecord(folder.file(kRateArchive), TTariffaRecord, fields);
  }
  void run(const std::function<void(TfrmExpTariffario&)>& use) { RunExportWindow(desktop, use); }
  QByteArray file() { return ReadFileBytes(folder.file("Tariffario.xls")); }

  FakeDesktop desktop;
  TempProgramFolder folder;
};

TEST_F(RateExportTest, AnEmptyArchiveExportsTenRowsOfEmptyCells) {
  run([&](TfrmExpTariffario& w) {
    EXPECT_EQ(w.objectName(), "frmExpTariffario");
    EXPECT_EQ(w.windowTitle(), " Esporta archivio tariffario in Microsoft Excel");
    // An empty archive still shows ten blank rows, and they are exported like stored ones: 10 rows
    // of 25 cells.
    EXPECT_EQ(w.grid()->model()->rowCount(), 10);
    // The first width belongs to the row number column. Grid widths are independent of the file
    // widths in kHeader: Tariffa is 200 here and 250 there.
    const int gridWidths[26] = {60,  200, 250, 200, 200, 250, 250, 200, 200, 200, 80,  250, 250,
                                200, 150, 250, 250, 200, 200, 200, 200, 300, 120, 300, 300, 300};
    ExpectGridColumns(w, kHeader, gridWidths);
    w.cmdEsportaClick();
  });
  // Nothing was stored beforehand, so it is the export window that created the archive.
  EXPECT_TRUE(QFileInfo::exists(folder.file("Tariffario.pro")));
  EXPECT_EQ(file(), ExpectedFile(QList<QStringList>(10, QStringList(25))));
  EXPECT_EQ(desktop.opened, QStringList{"\"" + folder.file("Tariffario.xls") + "\""});
}

TEST_F(RateExportTest, OneRowPerRateWithoutTheAttachmentsAndMarkupEscaped) {
  addRate({{"Tariffa", "Giornaliera"},
           {"Descrizione", "Auto <piccola>"},
           {"Codice", "00743"},
           {"Importo", "45,00"},
           {"Conteggio", "24 ore"},
           {"Eccedenza", "10 € l'ora"},
           {"Veicolo", "Autovettura"},
           {"Classe", "Economica"},
           {"Alimentazione", "GPL"},
           {"Posti", "5"},
           {"Ritiro", "In sede"},
           {"Riconsegna", "Pieno & pulito"},
           {"Listino", "Estate"},
           {"PrezzoList", "40,00"},
           {"DescList", "\"Eco\""},
           {"Pagamento", "Bonifico"},
           {"Banca", "Banca"},
           {"Cauzione", "200"},
           {"Iban", "IT60X0542811101000000123456"},
           {"Intestatario", "Movira"},
           {"Note", "Nota"},
           {"Patente", "B"},
           {"Documenti", "CI"},
           {"Assicurazioni", "RCA"},
           {"Requisiti", "21 anni"},
           {"File01", "listino.pdf"},
           {"Desc01", "Listino"}});
  addRate({{"Codice", "T02"}});
  run([&](TfrmExpTariffario& w) {
    EXPECT_EQ(w.grid()->model()->rowCount(), 2);
    EXPECT_EQ(GridRow(w, 1)[0], "2");
    // The grid shows the text as stored; only the file has it escaped.
    EXPECT_EQ(GridRow(w, 0)[2], "Auto <piccola>");
    w.cmdEsportaClick();
  });
  QStringList second(25);
  // Index 2 is the code, as the row number of the grid is not exported.
  second[2] = "T02";
  EXPECT_EQ(file(), ExpectedFile({{"Giornaliera",
                                   "Auto &lt;piccola&gt;",
                                   "00743",
                                   "45,00",
                                   "24 ore",
                                   QStringLiteral("10 € l'ora"),
                                   "Autovettura",
                                   "Economica",
                                   "GPL",
                                   "5",
                                   "In sede",
                                   "Pieno &amp; pulito",
                                   "Estate",
                                   "40,00",
                                   "&quot;Eco&quot;",
                                   "Bonifico",
                                   "Banca",
                                   "200",
                                   "IT60X0542811101000000123456",
                                   "Movira",
                                   "Nota",
                                   "B",
                                   "CI",
                                   "RCA",
                                   "21 anni"},
                                  second}));
  // The file uses a single-byte encoding in which the euro sign is byte 0x80, as in Windows-1252;
  // in UTF-8 it would take three bytes.
  EXPECT_TRUE(file().contains("10 \x80 l'ora"));
  EXPECT_FALSE(file().contains("listino.pdf"));
  EXPECT_FALSE(file().contains('\n'));
}

TEST_F(RateExportTest, TheEditableColumnsChangeTheFileButNeverTheArchive) {
  addRate({{"Codice", "T01"}, {"Note", "vecchia"}});
  const QByteArray archive = ReadFileBytes(folder.file(kRateArchive));
  run([&](TfrmExpTariffario& w) {
    QAbstractItemModel* model = w.grid()->model();
    // Grid column numbers, so one more than in kHeader: 6 is Criterio calcolo eccedenza, 14 Prezzo
    // in listino, 21 Note. The loop checks all 26 columns, so one that becomes editable by mistake
    // fails too.
    const int editable[] = {6, 14, 16, 17, 18, 19, 21, 22, 23};
    for (int c = 0; c < 26; ++c)
      EXPECT_EQ(bool(model->flags(model->index(0, c)) & Qt::ItemIsEditable),
                std::find(std::begin(editable), std::end(editable), c) != std::end(editable))
          << c;
    // The spaces show that an edited cell is trimmed on its way to the file.
    EXPECT_TRUE(model->setData(model->index(0, 21), QStringLiteral(" nuova ")));
    w.cmdEsportaClick();
  });
  EXPECT_TRUE(file().contains("sdnum=\"1040;0;@\">nuova</td>"));
  EXPECT_EQ(ReadFileBytes(folder.file(kRateArchive)), archive);
  // A new window reads the archive again, so the edit is gone with the old one.
  run([&](TfrmExpTariffario& w) { EXPECT_EQ(GridRow(w, 0)[21], "vecchia"); });
}

TEST_F(RateExportTest, TheTwoQuestionsDecideWritingAndOpening) {
  addRate({{"Codice", "T01"}});
  // No to the first question ends the command: no file and no second question.
  desktop.answers = {BoxAnswer::No};
  run([](TfrmExpTariffario& w) { w.cmdEsportaClick(); });
  EXPECT_FALSE(QFileInfo::exists(folder.file("Tariffario.xls")));
  // Yes writes the file, No leaves it unopened. With the one question of the first run this makes
  // three messages: index 0 is the question before writing, index 2 the one asked once the file is
  // written.
  desktop.answers = {BoxAnswer::Yes, BoxAnswer::No};
  run([](TfrmExpTariffario& w) { w.cmdEsportaClick(); });
  EXPECT_TRUE(file().contains(">T01</td>"));
  EXPECT_TRUE(desktop.opened.isEmpty());
  ASSERT_EQ(desktop.messages.size(), 3);
  EXPECT_EQ(desktop.messages[0].text, kExportQuestion);
  EXPECT_EQ(desktop.messages[2].text, kExportDone);
}

TEST_F(RateExportTest, HelpHasItsOwnTopic) {
  EXPECT_EQ(ExportHelpTitles<TfrmExpTariffario>(desktop),
            QStringList{"Esportazione archivio tariffario in Microsoft Excel"});
  EXPECT_EQ(HelpParagraphs(HelpTopics::ExpTariffario).size(), 3);
  // Pins the length of the help text in characters, so a change of wording that alters the length
  // has to be made here as well.
  EXPECT_EQ(HelpText(HelpTopics::ExpTariffario).size(), 675);
}

TEST_F(RateExportTest, LibreOfficeReadsTheSheetAsWritten) {
  // The check needs the real program, so it is skipped rather than failed on a machine without it.
  if (!LibreOfficeInstalled()) GTEST_SKIP() << "LibreOffice is not installed";
  addRate({{"Tariffa", "Oraria"},
           {"Codice", "00743"},
           {"Importo", "12,50"},
           {"Note", "Rossi & Figli <srl>"}});
  run([](TfrmExpTariffario& w) { w.cmdEsportaClick(); });
  const auto sheet = SheetAsLibreOfficeReadsIt(folder.file("Tariffario.xls"));
  ASSERT_TRUE(sheet.has_value());
  // The header row and one rate.
  ASSERT_EQ(sheet->size(), 2);
  ASSERT_EQ(sheet->at(1).size(), 25);
  EXPECT_EQ(sheet->at(0).at(0), "Tariffa");
  EXPECT_EQ(sheet->at(0).at(16), "Banca d'appoggio");
  EXPECT_EQ(sheet->at(1).at(0), "Oraria");
  // The zeros at the front survive only if the cell is read as text; as a number it would be 743.
  EXPECT_EQ(sheet->at(1).at(2), "00743");
  EXPECT_EQ(sheet->at(1).at(3), "12,50");
  // Escaped in the file, the ampersand and the angle brackets come back as typed.
  EXPECT_EQ(sheet->at(1).at(20), "Rossi & Figli <srl>");
}

}  // namespace
