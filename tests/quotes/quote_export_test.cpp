// The open year's quotes exported to "Preventivi.xls", from the quote editor's export command.
#include <QTableView>

#include "quote_window.h"
#include "quotes/frm_exp_preventivi.h"
#include "quotes/quote_record.h"
#include "support/archive_records.h"
#include "support/export_sheet.h"
#include "support/libreoffice.h"
#include "support/result_list_driver.h"

namespace {

// Drives the quote editor's export window and checks what it shows and what it writes. Quotes are
// appended to the year's archive, or the editor is pointed at a year that has none; the export
// window is then opened with a click, and its export command runs while it is on screen. The grid
// is checked inside the window's callback, the written file afterwards, first as raw bytes and
// then as LibreOffice reads it back.
class QuoteExportTest : public QuoteWindowTest {
 protected:
  // The callback has to be in place before the click, because the window is modal and is driven
  // while the click is still being handled. Clearing `onModal` afterwards keeps it from acting on
  // a later window.
  void exportFromEditor(const std::function<void(TfrmExpPreventivi&)>& use) {
    WhileShown<TfrmExpPreventivi>(desktop, use);
    click("cmdEsporta");
    desktop.onModal = nullptr;
  }
  QByteArray file() { return ReadFileBytes(folder.file("Preventivi.xls")); }
};

TEST_F(QuoteExportTest, OneRowPerQuoteWithItsHeadersAndTheTotalsRightAligned) {
  AppendToArchive(archivePath(), kQuoteRecordSize,
                  {RecordOf(TPreventivoRecord, {{"NumFatt", "12"},
                                                {"Data", "05/03/2026"},
                                                {"Cliente", "ROSSI MARIO"},
                                                {"CapCliente", "00184"},
                                                {"IvaCliente", "01234567890"},
                                                {"TotImponibile", "1000,00"},
                                                {"PercIva", "22"},
                                                {"TotFattura", "1220,00"},
                                                {"Note", "A & B <c>"},
                                                {"Saldata", "Sì"},
                                                {"Desc", "non esportata"}}),
                   RecordOf(TPreventivoRecord, {{"NumFatt", "13"}, {"Saldata", "No"}})});
  exportFromEditor([&](TfrmExpPreventivi& w) {
    EXPECT_EQ(w.windowTitle(), " Esporta archivio preventivi in Microsoft Excel");
    EXPECT_EQ(w.grid()->model()->rowCount(), 2);
    const QStringList first = GridRow(w, 0);
    // A failed ASSERT here leaves only the lambda, so the export would not run but the test body
    // would still go on to the file checks.
    ASSERT_EQ(first.size(), 26);
    EXPECT_EQ(first[0], "1");
    EXPECT_EQ(first[1], "12");
    EXPECT_EQ(first[7], "ROSSI MARIO");
    EXPECT_EQ(first[25], "Sì");
    EXPECT_EQ(GridRow(w, 1)[25], "No");
    w.cmdEsportaClick();
  });
  const QByteArray bytes = file();
  EXPECT_TRUE(bytes.contains("<x:Name>Riepilogo annuale preventivi</x:Name>"));
  EXPECT_TRUE(bytes.contains("width=250>Cognome e nome Cliente</td>"));
  EXPECT_TRUE(bytes.contains("width=70>CAP</td>"));
  EXPECT_TRUE(bytes.contains("<td style=\"text-align: right;\" sdnum=\"1040;0;@\">1220,00</td>"));
  EXPECT_TRUE(bytes.contains("<td style=\"text-align: right;\" sdnum=\"1040;0;@\">22</td>"));
  // The file holds the accented letter as the single byte EC, whereas the grid check above
  // compares Unicode text.
  EXPECT_TRUE(bytes.contains("<td style=\"text-align: left;\" sdnum=\"1040;0;@\">S\xEC</td>"));
  EXPECT_TRUE(bytes.contains("A &amp; B &lt;c&gt;"));
  EXPECT_FALSE(bytes.contains("non esportata"));
  // One header row and two quotes.
  EXPECT_EQ(bytes.count("<tr>"), 3);
  EXPECT_EQ(bytes.count("text-align: right;"), 12) << "six columns in two rows";

  const auto sheet = SheetAsLibreOfficeReadsIt(folder.file("Preventivi.xls"));
  if (!sheet) GTEST_SKIP() << "LibreOffice is not installed";
  ASSERT_EQ(sheet->size(), 3);
  // The grid's first column, the row's number, is not exported: 26 columns become 25 and each
  // index drops by one, so the customer is at 7 in the grid and at 6 in the sheet.
  ASSERT_EQ(sheet->at(1).size(), 25);
  EXPECT_EQ(sheet->at(0).at(6), "Cognome e nome Cliente");
  // The leading zero survives only if the cell is read as text and not as a number.
  EXPECT_EQ(sheet->at(1).at(8), "00184");
  EXPECT_EQ(sheet->at(1).at(11), "01234567890");
  EXPECT_EQ(sheet->at(1).at(22), "1220,00");
  EXPECT_EQ(sheet->at(1).at(23), "A & B <c>");
  EXPECT_EQ(sheet->at(1).at(24), "Sì");
}

TEST_F(QuoteExportTest, AYearWithoutFileExportsTenEmptyRows) {
  set("lblFile", folder.file("2030.pre"));
  exportFromEditor([&](TfrmExpPreventivi& w) {
    EXPECT_EQ(w.grid()->model()->rowCount(), 10);
    w.cmdEsportaClick();
  });
  EXPECT_TRUE(QFile::exists(folder.file("2030.pre")));
  EXPECT_EQ(file().count("<tr>"), 11);
  // The header and the ten empty rows each have all 25 cells.
  EXPECT_EQ(file().count("</td>"), 11 * 25);
}

}  // namespace
