// "Contratti_NSC.xls": the open year's contracts in the grid, the file's own header row, the
// joined cells, escaping, the empty year's ten rows, and LibreOffice reading it back.
#include <QTableView>

#include "common/ui/dialogs/help.h"
#include "contract_window.h"
#include "contracts/frm_exp_contratti.h"
#include "support/export_sheet.h"
#include "support/files.h"
#include "support/libreoffice.h"

namespace {

// Stores known contracts in the open year, runs the export window and compares its grid or the
// complete file it writes. The file has 25 columns in the order of this table, and Cells builds
// its expected rows in the same order, so a column added or moved must change in both. The grid
// puts a running number in front, which makes 26 columns and places file column n at grid index n.
// Grid texts also keep trailing blanks that the file's cells lack.
const SheetHeaderCell kHeader[] = {
    {"Contratto n.", "160"},
    {"Data stipula", "120"},
    {"Cognome e nome cliente", "250"},
    {"Via e numero civico", "250"},
    {"Comune di residenza", "250"},
    {"Codice fiscale", "150"},
    {"Telefono", "200"},
    {"Conducente supplementare", "250"},
    {"Tipologia tariffa", "250"},
    {"Criterio conteggio", "300"},
    {"Calcolo eccedenza", "300"},
    {"Imp. totale", "180"},
    {"Marca e modello veicolo", "250"},
    {"Targa", "150"},
    {"Inizio noleggio", "280"},
    {"Sede ritiro", "250"},
    {"Fine noleggio", "280"},
    {"Sede riconsegna", "250"},
    {"Tot. giorni", "150"},
    {"Livello carburante", "150"},
    {"Km partenza", "150"},
    {"Km rientro", "150"},
    {"Imp. cauzione", "150"},
    {"Difetti veicolo al rientro", "300"},
    {"Note", "300"},
};

// 25 file cells with the fixed texts of the rental columns, the given ones filled in (file
// columns from 1).
QStringList Cells(std::initializer_list<std::pair<int, const char*>> given) {
  // Positions 14 and 16 are file columns 15 and 17, the start and end of the rental. Their labels
  // are written even for a contract without dates, with the two blanks left around the missing
  // date.
  QStringList cells(25);
  cells[14] = QStringLiteral("Data:  Ora:");
  cells[16] = QStringLiteral("Data:  Ora:");
  // Given texts come last, so an entry for column 15 replaces the fixed label. Columns count from
  // 1, the list from 0.
  for (const auto& [column, text] : given) cells[column - 1] = QString::fromUtf8(text);
  return cells;
}

class ContractExportTest : public ContractWindowTest {
 protected:
  // The window is handed over by reference while it is open, so a test copies out what it wants to
  // compare later.
  void run(const std::function<void(TfrmExpContratti&)>& use) {
    RunExportWindow<TfrmExpContratti>(desktop, use);
  }
  QByteArray file() { return ReadFileBytes(folder.file("Contratti_NSC.xls")); }
  void exportNow() {
    run([](TfrmExpContratti& w) { w.cmdEsportaClick(); });
  }
};

// Contract 13 is stored before 2 and 3 and must stay first, which shows that rows are not sorted
// by number. The three records cover a missing province, a missing end time and a contract with
// nothing but its number.
TEST_F(ContractExportTest, GridHoldsEveryContractInFileOrderWithJoinedCells) {
  appendContracts({Contract({{"NumContratto", "13"},
                             {"Data", "05/03/2024"},
                             {"Cliente", "Rossi Mario"},
                             {"ComuneRes", "Roma"},
                             {"DataInizio", "05/03/2024"},
                             {"OraInizio", "09:00"},
                             {"DataFine", "07/03/2024"},
                             {"Totale", "120,00"}}),
                   Contract({{"NumContratto", "2"}, {"ComuneRes", "Milano"}, {"ProvRes", "MI"}}),
                   Contract({{"NumContratto", "3"}})});
  QList<QStringList> rows;
  QString title;
  run([&](TfrmExpContratti& w) {
    title = w.windowTitle();
    for (int r = 0; r < w.grid()->model()->rowCount(); ++r) rows << GridRow(w, r);
    EXPECT_EQ(w.grid()->model()->columnCount(), 26);
    // Index 12 is file column 12; the grid spells the title out where the file has "Imp. totale".
    EXPECT_EQ(w.grid()->model()->headerData(12, Qt::Horizontal).toString(), "Importo totale");
  });
  EXPECT_EQ(title, " Esporta archivio contratti N.S.C. in Microsoft Excel");
  ASSERT_EQ(rows.size(), 3);
  // The leading "1" is the row's place in the file, and "13" is the contract's own number.
  EXPECT_EQ(rows[0].mid(0, 4), (QStringList{"1", "13", "05/03/2024", "Rossi Mario"}));
  // The blank that joins town and province stays when the province is missing.
  EXPECT_EQ(rows[0][5], "Roma ");
  EXPECT_EQ(rows[0][15], "Data: 05/03/2024 Ora: 09:00");
  EXPECT_EQ(rows[0][17], "Data: 07/03/2024 Ora: ");
  EXPECT_EQ(rows[1][5], "Milano MI");
  EXPECT_EQ(rows[2][0], "3");
}

TEST_F(ContractExportTest, FileHasItsOwnHeaderRowAndOneRowPerContract) {
  appendContracts({Contract({{"NumContratto", "13"},
                             {"Data", "05/03/2024"},
                             {"Cliente", "Rossi & <Figli>"},
                             {"ComuneRes", "Roma"},
                             {"DataInizio", "05/03/2024"},
                             {"OraInizio", "09:00"},
                             {"Totale", "120,00"},
                             {"Note", "cliente \"storico\""}})});
  exportNow();
  // Expected texts are given already escaped, as they stand in the file. Column 17 is not listed,
  // so it keeps the bare "Data:  Ora:" of a rental without an end.
  EXPECT_EQ(file(), ExpectedSheet("Riepilogo Contratti NSC", kHeader,
                                  {Cells({{1, "13"},
                                          {2, "05/03/2024"},
                                          {3, "Rossi &amp; &lt;Figli&gt;"},
                                          {5, "Roma"},
                                          {12, "120,00"},
                                          {15, "Data: 05/03/2024 Ora: 09:00"},
                                          {25, "cliente &quot;storico&quot;"}})}));
}

TEST_F(ContractExportTest, EmptyYearWritesTenEmptyRows) {
  exportNow();
  QList<QStringList> rows;
  // Plain empty lists instead of Cells, because the filler rows lack even the date and time
  // labels.
  for (int i = 0; i < 10; ++i) rows << QStringList(25);
  EXPECT_EQ(file(), ExpectedSheet("Riepilogo Contratti NSC", kHeader, rows));
}

TEST_F(ContractExportTest, HelpHasThreeParagraphsOf724Characters) {
  EXPECT_EQ(HelpParagraphs(HelpTopics::ExpContratti).size(), 3);
  // The exact length pins the help text, so an edit that changes it must update this number.
  EXPECT_EQ(HelpText(HelpTopics::ExpContratti).size(), 724);
  run([](TfrmExpContratti& w) { w.cmdGuidaClick(); });
  EXPECT_TRUE(desktop.modalWindows.contains("frmGuida"));
}

TEST_F(ContractExportTest, LibreOfficeReadsTheFileAsASheet) {
  if (!LibreOfficeInstalled()) GTEST_SKIP() << "LibreOffice is not installed";
  appendContracts(
      {Contract({{"NumContratto", "00013"}, {"Cliente", "Rossi Mario"}, {"ComuneRes", "Roma"}})});
  exportNow();
  const auto sheet = SheetAsLibreOfficeReadsIt(folder.file("Contratti_NSC.xls"));
  ASSERT_TRUE(sheet.has_value());
  // The header row and one contract.
  ASSERT_EQ(sheet->size(), 2);
  EXPECT_EQ(sheet->at(0).value(11), "Imp. totale");
  // The leading zeros survive only if the cell is read as text; as a number it would come back as
  // 13.
  EXPECT_EQ(sheet->at(1).value(0), "00013");
  EXPECT_EQ(sheet->at(1).value(2), "Rossi Mario");
  EXPECT_EQ(sheet->at(1).value(4), "Roma");
}

}  // namespace
