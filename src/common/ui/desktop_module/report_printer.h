#pragma once
// Printing on the desktop's printers: the print dialog, Qt's printer and the print queues. It
// lives in the print module, loaded on the first print, so that starting the program does not
// load the printing libraries.
#include <QPageRanges>
#include <QPrinter>
#include <QStringList>

#include "common/report.h"
#include "common/ui/desktop_module/print_queue.h"

// Offers the print dialog for the default printer, then prints the pages chosen there. A
// cancelled dialog is no failure; false with the reason when the printer fails.
bool PrintReportWithDialog(const PreparedReport& report, QWidget* parent, QString* reason);
// Prints every page on `printer` as it is set up, each page at its own size and orientation.
bool PrintOn(QPrinter& printer, const PreparedReport& report, QString* reason);

// What the print dialog leaves in its printer.
struct PrintChoices {
  QString printer;  // the print queue; empty when printing to a file
  QString file;     // the file, when printing to one
  int copies = 1;
  bool collate = true;
  QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
  bool lastPageFirst = false;
  QPageRanges pages;         // empty: every page
  QStringList queueOptions;  // name, value, name, value...: the queue's own options
};
PrintChoices ChoicesOf(QPrinter& printer);
// The pages to print, in the order they are printed.
PreparedReport ChosenPages(const PreparedReport& report, const PrintChoices& choices);
// The options of the job that prints the chosen pages on a print queue.
QList<JobOption> JobOptions(const PrintChoices& choices, const PreparedReport& chosen);
// Prints the report as the dialog left the printer: a print queue gets the report's PDF
// document, a file Qt's own PDF.
bool PrintChosen(QPrinter& printer, const PreparedReport& report, QString* reason);
