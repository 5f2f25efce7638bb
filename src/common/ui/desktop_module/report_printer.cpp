/*
 * Prints a prepared report with the settings the user picks in a dialog. PrintReportWithDialog
 * fills a QPrinter, runs the dialog on it and passes it to PrintChosen, which reads the settings
 * back with ChoicesOf and cuts the report down with ChosenPages. When a queue was chosen, it gets
 * a PDF with the options from JobOptions; otherwise PrintOn paints the pages through Qt. Page
 * range and page order are applied to the report itself, before the two ways part.
 */
#include "common/ui/desktop_module/report_printer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <algorithm>

#include "common/pdf_writer.h"
#include "common/ui/desktop_module/print_queue.h"
#include "common/ui/report_painter.h"

namespace {

// The paper is described upright and the orientation turns it: a landscape page of 297 x 210 mm
// becomes 210 x 297 with Landscape set. The fuzzy match lets a size slightly off a standard one
// still count as that one.
QPageLayout LayoutOf(const PreparedPage& page) {
  const bool portrait = page.orientation == PageOrientation::Portrait;
  const QSizeF paper = portrait ? page.size : page.size.transposed();
  const QPageSize size(paper, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
  return QPageLayout(size, portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QString PrinterFailure(const QPrinter& printer) {
  const QString name = printer.printerName();
  // The file name is looked at first, since with output to a file the printer's name says nothing
  // about the failure.
  if (!printer.outputFileName().isEmpty())
    return QStringLiteral("impossibile scrivere il file \"%1\".").arg(printer.outputFileName());
  return name.isEmpty() ? QStringLiteral("nessuna stampante disponibile.")
                        : QStringLiteral("la stampante \"%1\" non risponde.").arg(name);
}

}  // namespace

bool PrintOn(QPrinter& printer, const PreparedReport& report, QString* reason) {
  if (report.pages.isEmpty()) {
    if (reason) *reason = QStringLiteral("il documento non contiene pagine.");
    return false;
  }
  printer.setFullPage(true);
  // A layout holds from the next page started, so the first is set before the painter begins and
  // each later one before newPage().
  printer.setPageLayout(LayoutOf(report.pages.first()));
  QPainter painter;
  if (!painter.begin(&printer)) {
    if (reason) *reason = PrinterFailure(printer);
    return false;
  }
  for (int i = 0; i < report.pages.size(); ++i) {
    const PreparedPage& page = report.pages.at(i);
    if (i > 0) {
      printer.setPageLayout(LayoutOf(page));
      if (!printer.newPage()) break;
    }
    PaintReportPage(painter, page, printer.paperRect(QPrinter::DevicePixel));
  }
  painter.end();
  // The state is read after end(), so that an error while the document is being completed counts
  // too.
  if (printer.printerState() == QPrinter::Error) {
    if (reason) *reason = PrinterFailure(printer);
    return false;
  }
  return true;
}

PrintChoices ChoicesOf(QPrinter& printer) {
  PrintChoices choices;
  // `printer` is filled just for native output without a file name; left empty, it makes
  // PrintChosen paint through Qt instead of sending a PDF.
  if (printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty())
    choices.printer = printer.printerName();
  else
    choices.file = printer.outputFileName();
  choices.copies = std::max(1, printer.copyCount());
  choices.collate = printer.collateCopies();
  choices.duplex = printer.duplex();
  choices.lastPageFirst = printer.pageOrder() == QPrinter::LastPageFirst;
  // Without a page range `pages` stays empty, which ChosenPages takes as the whole report.
  if (printer.printRange() == QPrinter::PageRange) choices.pages = printer.pageRanges();
  // Qt's print engine keeps the queue options chosen in the dialog under this key of its own.
  constexpr auto kQueueOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
  if (QPrintEngine* engine = printer.printEngine())
    choices.queueOptions = engine->property(kQueueOptions).toStringList();
  return choices;
}

PreparedReport ChosenPages(const PreparedReport& report, const PrintChoices& choices) {
  PreparedReport chosen;
  chosen.name = report.name;
  // Ranges count pages from 1 and the list from 0. With five pages, the range 2-3 and the last
  // page first, the result holds page 3, then page 2.
  for (int i = 0; i < report.pages.size(); ++i)
    if (choices.pages.isEmpty() || choices.pages.contains(i + 1))
      chosen.pages.append(report.pages.at(i));
  if (choices.lastPageFirst) std::reverse(chosen.pages.begin(), chosen.pages.end());
  return chosen;
}

QList<JobOption> JobOptions(const PrintChoices& choices, const PreparedReport& chosen) {
  QList<JobOption> options;
  // The first chosen page gives the paper for the whole job, and below it also decides the edge
  // for automatic duplex.
  if (!chosen.pages.isEmpty())
    options.emplace_back("media", LayoutOf(chosen.pages.first()).pageSize().key().toLatin1());
  if (choices.copies > 1) {
    options.emplace_back("copies", QByteArray::number(choices.copies));
    options.emplace_back("Collate", choices.collate ? "True" : "False");
  }
  const bool portrait =
      chosen.pages.isEmpty() || chosen.pages.first().orientation == PageOrientation::Portrait;
  switch (choices.duplex) {
    case QPrinter::DuplexNone:
      options.emplace_back("sides", "one-sided");
      break;
    case QPrinter::DuplexAuto:
      options.emplace_back("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
      break;
    case QPrinter::DuplexLongSide:
      options.emplace_back("sides", "two-sided-long-edge");
      break;
    case QPrinter::DuplexShortSide:
      options.emplace_back("sides", "two-sided-short-edge");
      break;
  }
  // Names and values alternate in this list: entries 0 and 1 are one option, 2 and 3 the next. A
  // last name without a value is left out.
  for (qsizetype i = 0; i + 1 < choices.queueOptions.size(); i += 2) {
    // The chosen pages are already all the document holds.
    if (choices.queueOptions.at(i) == QLatin1String("page-ranges")) continue;
    options.emplace_back(choices.queueOptions.at(i).toLocal8Bit(),
                         choices.queueOptions.at(i + 1).toLocal8Bit());
  }
  return options;
}

bool PrintChosen(QPrinter& printer, const PreparedReport& report, QString* reason) {
  const PrintChoices choices = ChoicesOf(printer);
  const PreparedReport chosen = ChosenPages(report, choices);
  if (chosen.pages.isEmpty()) {
    if (reason) *reason = QStringLiteral("il documento non contiene pagine.");
    return false;
  }
  if (choices.printer.isEmpty()) return PrintOn(printer, chosen, reason);
  // Queues pass the document through filters that keep the standard fonts of the PDF as text,
  // where Qt's own embedded fonts and transparent pictures may come out as shapes or a picture.
  const QByteArray pdf = PdfDocument(chosen, {report.name, {}, {}, {}}, reason);
  // An empty PDF ends the printing here, with whatever reason PdfDocument gave, and nothing
  // reaches the queue.
  return !pdf.isEmpty() &&
         SendPdfToPrinter(choices.printer, report.name, pdf, JobOptions(choices, chosen), reason);
}

bool PrintReportWithDialog(const PreparedReport& report, QWidget* parent, QString* reason) {
  QPrinter printer(QPrinter::HighResolution);
  if (!report.pages.isEmpty()) printer.setPageLayout(LayoutOf(report.pages.first()));
  printer.setDocName(report.name);
  printer.setFromTo(1, int(report.pages.size()));
  QPrintDialog dialog(&printer, parent);
  // The upper limit is at least 1, so a report without pages does not give the dialog a maximum
  // below its minimum.
  dialog.setMinMax(1, std::max(1, int(report.pages.size())));
  if (dialog.exec() != QDialog::Accepted) return true;
  return PrintChosen(printer, report, reason);
}
