// Printing on a print queue: the pages and options the print dialog chose, the job's document,
// and a queue that does not take the job.
#include "common/ui/desktop_module/print_queue.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/pdf_writer.h"
#include "common/report_documents.h"
#include "common/ui/desktop_module/report_printer.h"
#include "common/ui/report_print.h"
#include "report_test_support.h"
#include "support/print.h"

namespace {

// A list that fills three landscape pages.
PreparedReport ThreePages() {
  QStringList lines;
  for (int i = 1; i <= 120; ++i) lines.append(QStringLiteral("riga %1").arg(i));
  return ListReport(QStringLiteral("Riepilogo clienti"), lines).prepare();
}

// Gives one entry for each list body in page order, so the result tells which pages a report holds
// and in what order. A report without pages gives an empty list.
QStringList FirstLines(const PreparedReport& report) {
  QStringList first;
  for (const PreparedPage& page : report.pages)
    for (const PreparedItem& item : page.items)
      if (item.name == QStringLiteral("txtRiepilogo")) first.append(item.lines.first());
  return first;
}

TEST(PrintChoices, ThePagesChosenInTheirOrder) {
  FixedClock clock;
  const PreparedReport report = ThreePages();
  // The cases below name pages by these first lines, so a changed page break must stop the test
  // here rather than fail each case.
  ASSERT_EQ(FirstLines(report), (QStringList{"riga 1", "riga 54", "riga 110"}));
  const auto ranges = [](const char* text) {
    return QPageRanges::fromString(QString::fromUtf8(text));
  };
  // An empty range means all pages. Ranges are cut to the pages that exist: "3-7" of three pages
  // leaves page 3, and "5" leaves none. The reversal applies to what was chosen, so "1,3" with the
  // last page first gives riga 110, then riga 1.
  const struct {
    QPageRanges pages;
    bool lastPageFirst;
    QStringList first;
  } cases[] = {
      {{}, false, {"riga 1", "riga 54", "riga 110"}},
      {{}, true, {"riga 110", "riga 54", "riga 1"}},
      {ranges("2-3"), false, {"riga 54", "riga 110"}},
      {ranges("1,3"), true, {"riga 110", "riga 1"}},
      {ranges("3-7"), false, {"riga 110"}},
      {ranges("5"), false, {}},
  };
  for (const auto& c : cases) {
    PrintChoices choices;
    choices.pages = c.pages;
    choices.lastPageFirst = c.lastPageFirst;
    const PreparedReport chosen = ChosenPages(report, choices);
    EXPECT_EQ(FirstLines(chosen), c.first) << c.pages.toString().toStdString();
    EXPECT_EQ(chosen.name, report.name);
  }
}

// A single copy sends neither "copies" nor "Collate". DuplexAuto is settled by the report's page:
// the card gives the long edge, the landscape list the short edge.
TEST(PrintChoices, JobOptionsCarryWhatTheDialogChose) {
  FixedClock clock;
  const PreparedReport list = ThreePages();  // landscape
  // The rows stay empty because only the card's page shape matters to the options.
  QList<CardRow> rows;
  const PreparedReport card = RecordCardReport(QStringLiteral("SCHEDA"), rows).prepare();
  using Options = QList<JobOption>;
  // The report member is a reference, so card and list must outlive this table. Choices not named
  // in a case keep their defaults.
  const struct {
    const char* what;
    PrintChoices choices;
    const PreparedReport& report;
    Options options;
  } cases[] = {
      {"one copy", {}, card, {{"media", "A4"}, {"sides", "one-sided"}}},
      {"copies collated, long side",
       {.copies = 3, .collate = true, .duplex = QPrinter::DuplexLongSide},
       card,
       {{"media", "A4"}, {"copies", "3"}, {"Collate", "True"}, {"sides", "two-sided-long-edge"}}},
      {"copies apart, short side",
       {.copies = 2, .collate = false, .duplex = QPrinter::DuplexShortSide},
       list,
       {{"media", "A4"}, {"copies", "2"}, {"Collate", "False"}, {"sides", "two-sided-short-edge"}}},
      {"double-sided as the page stands",
       {.duplex = QPrinter::DuplexAuto},
       card,
       {{"media", "A4"}, {"sides", "two-sided-long-edge"}}},
      {"double-sided as the page lies",
       {.duplex = QPrinter::DuplexAuto},
       list,
       {{"media", "A4"}, {"sides", "two-sided-short-edge"}}},
      // The queue's own options pass as chosen, but for the pages: the document holds only those.
      {"queue options",
       {.queueOptions = {"number-up", "2", "page-ranges", "2-3", "page-set", "odd", "ColorModel",
                         "Gray"}},
       card,
       {{"media", "A4"},
        {"sides", "one-sided"},
        {"number-up", "2"},
        {"page-set", "odd"},
        {"ColorModel", "Gray"}}},
  };
  // The lists are compared in order: media first, then copies and sides, then the queue's own
  // options. Those arrive as a flat row of names and values, so dropping "page-ranges" must drop
  // its "2-3" too, or the later pairs would shift.
  for (const auto& c : cases) EXPECT_EQ(JobOptions(c.choices, c.report), c.options) << c.what;
}

TEST(PrintChoices, AFileGetsTheChosenPagesThroughQtsPrinter) {
  FixedClock clock;
  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath(QStringLiteral("lista.pdf")));
  printer.setPrintRange(QPrinter::PageRange);
  printer.setFromTo(2, 3);
  const PrintChoices choices = ChoicesOf(printer);
  // With an output file set, the choices carry the file name and no printer name.
  EXPECT_TRUE(choices.printer.isEmpty());
  EXPECT_EQ(choices.file, printer.outputFileName());
  QString reason;
  ASSERT_TRUE(PrintChosen(printer, ThreePages(), &reason)) << reason.toStdString();
  const std::optional<QByteArray> text =
      RunTool(QStringLiteral("pdftotext"), {printer.outputFileName(), QStringLiteral("-")});
  ASSERT_TRUE(text.has_value());
  // Page one ends at riga 53 and page two starts at riga 54, so this pair of checks pins the cut
  // to the exact page boundary.
  EXPECT_FALSE(text->contains("riga 53\n"));
  EXPECT_TRUE(text->contains("riga 54\n"));
  EXPECT_TRUE(text->contains("riga 120"));
  // The date line stands only after the last list line, so pages 2 and 3 together hold it once.
  EXPECT_EQ(text->count("Stampa eseguita in data 05/03/2024"), 1);

  // Page 4 of a three-page list leaves nothing to print, which must come back as a failure with a
  // reason, not as an empty file.
  printer.setFromTo(4, 4);
  EXPECT_FALSE(PrintChosen(printer, ThreePages(), &reason));
  EXPECT_EQ(reason, QStringLiteral("il documento non contiene pagine."));
}

TEST(PrintQueue, AQueueThatDoesNotTakeTheJobIsReportedWithItsName) {
  // No print service answers here, whatever the machine has.
  const QByteArray previous = qgetenv("CUPS_SERVER");
  // The temporary directory is deleted at the end of this statement, so the socket path inside it
  // cannot exist.
  qputenv("CUPS_SERVER", QTemporaryDir().filePath(QStringLiteral("nessuno.sock")).toLocal8Bit());
  // Resetting the server makes CUPS fall back to its default, which is read from the environment,
  // so it has to follow the change of CUPS_SERVER.
  cupsSetServer(nullptr);
  QString reason;
  // The part after the slash is not in the expected message, which names the printer as "Ufficio"
  // alone.
  EXPECT_FALSE(SendPdfToPrinter(QStringLiteral("Ufficio/fronte-retro"), QStringLiteral("Scheda"),
                                QByteArray("%PDF-1.4\n"), {{"copies", "2"}}, &reason));
  EXPECT_TRUE(
      reason.startsWith(QStringLiteral("la stampante \"Ufficio\" non ha accettato il lavoro (")))
      << reason.toStdString();
  // An empty printer name has its own message, compared in full, so the reason left by the call
  // above must be replaced.
  EXPECT_FALSE(
      SendPdfToPrinter(QString(), QStringLiteral("Scheda"), QByteArray("%PDF-1.4\n"), {}, &reason));
  EXPECT_EQ(reason, QStringLiteral("nessuna stampante disponibile."));
  // A null value means the variable was not set, so it is removed again instead of being left as
  // an empty one.
  if (previous.isNull())
    qunsetenv("CUPS_SERVER");
  else
    qputenv("CUPS_SERVER", previous);
  // The server setting outlives the test, so it is reset once more after the environment is
  // restored, for the tests that run later in the same process.
  cupsSetServer(nullptr);
}

}  // namespace
