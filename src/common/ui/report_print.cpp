#include "common/ui/report_print.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/pdf_writer.h"
#include "common/ui/message_box.h"
#include "common/ui/report_output.h"
#include "common/ui/report_painter.h"
#include "common/ui/windows.h"

namespace {

QPageLayout LayoutOf(const PreparedPage& page) {
  const bool portrait = page.orientation == PageOrientation::Portrait;
  const QSizeF paper = portrait ? page.size : page.size.transposed();
  const QPageSize size(paper, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
  return QPageLayout(size, portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QString PrinterFailure(const QPrinter& printer) {
  const QString name = printer.printerName();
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
  if (printer.printerState() == QPrinter::Error) {
    if (reason) *reason = PrinterFailure(printer);
    return false;
  }
  return true;
}

PrintChoices ChoicesOf(QPrinter& printer) {
  PrintChoices choices;
  if (printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty())
    choices.printer = printer.printerName();
  else
    choices.file = printer.outputFileName();
  choices.copies = std::max(1, printer.copyCount());
  choices.collate = printer.collateCopies();
  choices.duplex = printer.duplex();
  choices.lastPageFirst = printer.pageOrder() == QPrinter::LastPageFirst;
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
  for (int i = 0; i < report.pages.size(); ++i)
    if (choices.pages.isEmpty() || choices.pages.contains(i + 1))
      chosen.pages.append(report.pages.at(i));
  if (choices.lastPageFirst) std::reverse(chosen.pages.begin(), chosen.pages.end());
  return chosen;
}

QList<JobOption> JobOptions(const PrintChoices& choices, const PreparedReport& chosen) {
  QList<JobOption> options;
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
  return !pdf.isEmpty() &&
         SendPdfToPrinter(choices.printer, report.name, pdf, JobOptions(choices, chosen), reason);
}

bool PrintWithDialog(const PreparedReport& report, QWidget* parent, QString* reason) {
  QPrinter printer(QPrinter::HighResolution);
  if (!report.pages.isEmpty()) printer.setPageLayout(LayoutOf(report.pages.first()));
  printer.setDocName(report.name);
  printer.setFromTo(1, int(report.pages.size()));
  QPrintDialog dialog(&printer, parent);
  dialog.setMinMax(1, std::max(1, int(report.pages.size())));
  if (dialog.exec() != QDialog::Accepted) return true;
  return PrintChosen(printer, report, reason);
}

// ---------------------------------------------------------------------------------------------
// Preview.

namespace {

constexpr double kGap = 16;  // pixels around and between the pages
constexpr double kPixelsPerMm = 96 / 25.4;
constexpr double kZoomSteps[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};

class PreviewPages : public QWidget {
 public:
  PreviewPages(const PreparedReport& report, QWidget* parent) : QWidget(parent), report_(report) {
    setObjectName(QStringLiteral("pagAnteprima"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(p);
  }

  void setZoom(double zoom) {
    zoom_ = zoom;
    double width = 0, height = kGap;
    for (const PreparedPage& page : report_.pages) {
      width = std::max(width, page.size.width() * kPixelsPerMm * zoom_);
      height += page.size.height() * kPixelsPerMm * zoom_ + kGap;
    }
    setFixedSize(int(std::ceil(width + 2 * kGap)), int(std::ceil(height)));
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    double y = kGap;
    for (const PreparedPage& page : report_.pages) {
      const QSizeF size = page.size * kPixelsPerMm * zoom_;
      const QRectF target((width() - size.width()) / 2, y, size.width(), size.height());
      if (target.intersects(event->rect())) {
        painter.fillRect(target.translated(3, 3), QColor(0x40, 0x40, 0x40));
        painter.fillRect(target, Qt::white);
        PaintReportPage(painter, page, target);
      }
      y += size.height() + kGap;
    }
  }

 private:
  const PreparedReport& report_;
  double zoom_ = 1;
};

QPushButton* PreviewButton(QWidget* parent, QLayout* layout, const char* name, const char* text) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  button->setObjectName(QString::fromUtf8(name));
  button->setAutoDefault(false);
  layout->addWidget(button);
  return button;
}

}  // namespace

ReportPreview::ReportPreview(const PreparedReport& report, QWidget* parent)
    : QDialog(parent), report_(report) {
  setObjectName(QStringLiteral("frmAnteprima"));
  setWindowTitle(QStringLiteral(" Anteprima di stampa"));
  setModal(true);
  FitOnScreen(this, QSize(1000, 760));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  auto* bar = new QHBoxLayout;
  layout->addLayout(bar);
  connect(PreviewButton(this, bar, "btnStampa", "Stampa"), &QPushButton::clicked, this,
          &ReportPreview::btnStampaClick);
  connect(PreviewButton(this, bar, "btnRiduci", "Riduci"), &QPushButton::clicked, this,
          &ReportPreview::btnRiduciClick);
  lblZoom_ = new QLabel(this);
  lblZoom_->setObjectName(QStringLiteral("lblZoom"));
  lblZoom_->setMinimumWidth(48);
  lblZoom_->setAlignment(Qt::AlignCenter);
  bar->addWidget(lblZoom_);
  connect(PreviewButton(this, bar, "btnIngrandisci", "Ingrandisci"), &QPushButton::clicked, this,
          &ReportPreview::btnIngrandisciClick);
  connect(PreviewButton(this, bar, "btnSchermoIntero", "Schermo intero"), &QPushButton::clicked,
          this, &ReportPreview::btnSchermoInteroClick);
  bar->addStretch(1);
  connect(PreviewButton(this, bar, "btnChiudi", "Chiudi"), &QPushButton::clicked, this,
          &ReportPreview::btnChiudiClick);

  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("scrAnteprima"));
  scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scroll_->setBackgroundRole(QPalette::Dark);
  pages_ = new PreviewPages(report_, scroll_);
  scroll_->setWidget(pages_);
  layout->addWidget(scroll_, 1);
  setZoom(1.0);
}

void ReportPreview::setZoom(double zoom) {
  zoom_ = std::clamp(zoom, kZoomSteps[0], kZoomSteps[std::size(kZoomSteps) - 1]);
  static_cast<PreviewPages*>(pages_)->setZoom(zoom_);
  lblZoom_->setText(QStringLiteral("%1%").arg(std::lround(zoom_ * 100)));
}

void ReportPreview::btnStampaClick() {
  QString reason;
  if (!PrintWithDialog(report_, this, &reason)) ErrorBox(PrintFailureMessage(reason));
}

void ReportPreview::btnRiduciClick() {
  double next = kZoomSteps[0];
  for (double step : kZoomSteps)
    if (step < zoom_ - 1e-9) next = step;
  setZoom(next);
}

void ReportPreview::btnIngrandisciClick() {
  for (double step : kZoomSteps)
    if (step > zoom_ + 1e-9) return setZoom(step);
}

void ReportPreview::btnSchermoInteroClick() {
  if (isFullScreen())
    showNormal();
  else
    showFullScreen();
}

void ReportPreview::btnChiudiClick() { close(); }

bool ShowPreview(const PreparedReport& report, QWidget* parent, QString* reason) {
  if (report.pages.isEmpty()) {
    if (reason) *reason = QStringLiteral("il documento non contiene pagine.");
    return false;
  }
  ReportPreview preview(report, parent);
  preview.exec();
  return true;
}
