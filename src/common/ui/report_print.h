#pragma once
// The desktop's side of printing: the print dialog and the printer, and the preview window.
#include <QDialog>
#include <QPageRanges>
#include <QPrinter>
#include <QStringList>

#include "common/report.h"
#include "common/ui/print_queue.h"

class QLabel;
class QScrollArea;

// Offers the print dialog for the default printer, then prints the pages chosen there. A
// cancelled dialog is no failure; false with the reason when the printer fails.
bool PrintWithDialog(const PreparedReport& report, QWidget* parent, QString* reason);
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

// The preview: the pages one below the other, with print, zoom, full screen and close only.
class ReportPreview : public QDialog {
  Q_OBJECT
 public:
  explicit ReportPreview(const PreparedReport& report, QWidget* parent = nullptr);
  double zoom() const { return zoom_; }
  void setZoom(double zoom);

 public slots:
  void btnStampaClick();
  void btnRiduciClick();
  void btnIngrandisciClick();
  void btnSchermoInteroClick();
  void btnChiudiClick();

 private:
  PreparedReport report_;
  double zoom_ = 1.0;
  QScrollArea* scroll_;
  QWidget* pages_;
  QLabel* lblZoom_;
};

// Shows the preview modally; false with the reason when there is nothing to show.
bool ShowPreview(const PreparedReport& report, QWidget* parent, QString* reason);
