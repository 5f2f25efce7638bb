/*
 * Sends prepared reports to the printer and shows them in a modal preview. Printing is left to a
 * desktop module looked up at each call, whose absence is reported as a reason. The preview draws
 * all pages one below another on a single widget inside a scroll area. A zoom button picks a step,
 * the dialog limits it and passes it to that widget, which resizes and repaints itself. The report
 * is not copied by the page widget, so it must outlive the preview.
 */
#include "common/ui/report_print.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/pdf_writer.h"
#include "common/ui/desktop_services.h"
#include "common/ui/message_box.h"
#include "common/ui/report_output.h"
#include "common/ui/report_painter.h"
#include "common/ui/window_order.h"
#include "common/ui/windows.h"

bool PrintWithDialog(const PreparedReport& report, QWidget* parent, QString* reason) {
  QString failure;
  const DesktopServices* services = DesktopModule(&failure);
  if (!services) {
    // Here `reason` may be null; the text in brackets is what the module lookup gave as its
    // failure.
    if (reason)
      *reason = QStringLiteral("il modulo di stampa non è disponibile (%1).").arg(failure);
    return false;
  }
  return services->printWithDialog(report, parent, reason);
}

// ---------------------------------------------------------------------------------------------
// Preview.

namespace {

constexpr double kGap = 16;  // pixels around and between the pages
// At zoom 1 a millimetre takes 96 / 25.4, about 3.78 pixels, so a page 210 mm wide shows about 794
// pixels wide.
constexpr double kPixelsPerMm = 96 / 25.4;
// The steps must stay in ascending order: the first and last are the zoom limits, and both zoom
// buttons search the table from its small end.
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

  // The widget is as wide as the widest page plus a gap on both sides, and as high as all pages
  // with a gap before, between and after them. Two A4 pages at zoom 1 need 826 x 2294 pixels. The
  // scroll area takes its range from this size.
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
      // Only pages touching the exposed area are painted, which keeps scrolling through a long
      // report quick. `y` moves on for a skipped page too, by the same amounts that setZoom added
      // up; the two sums must agree or the last page would not fit.
      if (target.intersects(event->rect())) {
        // The shadow goes first, so that the white sheet covers all of it but a strip at the right
        // and bottom. The sheet is filled here because the page painter draws items only.
        painter.fillRect(target.translated(3, 3), QColor(0x40, 0x40, 0x40));
        painter.fillRect(target, Qt::white);
        PaintReportPage(painter, page, target);
      }
      y += size.height() + kGap;
    }
  }

 private:
  // A reference to the dialog's `report_`, read again at every repaint.
  const PreparedReport& report_;
  double zoom_ = 1;
};

QPushButton* PreviewButton(QWidget* parent, QLayout* layout, const char* name, const char* text) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  button->setObjectName(QString::fromUtf8(name));
  // The longer captions get the room around them that the short ones have.
  constexpr int kRoomAround = 14;
  // The larger width wins: a caption of 100 pixels gets at least 128, even where the style would
  // give it less.
  button->setMinimumWidth(
      std::max(button->sizeHint().width(),
               button->fontMetrics().horizontalAdvance(button->text()) + 2 * kRoomAround));
  layout->addWidget(button);
  return button;
}

}  // namespace

ReportPreview::ReportPreview(const PreparedReport& report, QWidget* parent)
    : QDialog(parent), report_(report) {
  setObjectName(QStringLiteral("frmAnteprima"));
  setWindowTitle(QStringLiteral(" Anteprima di stampa"));
  setModal(true);
  // It opens maximised; restored, it still fits the screen with its title bar.
  FitOnScreen(this, QSize(1000, 760));
  OpenMaximised(this);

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
  // The stretch takes up the spare width, which pushes the button added after it to the right end
  // of the bar.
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
  // This comes last because it uses both the zoom label and the page widget, and it gives the
  // widget its first size.
  setZoom(1.0);
}

void ReportPreview::setZoom(double zoom) {
  zoom_ = std::clamp(zoom, kZoomSteps[0], kZoomSteps[std::size(kZoomSteps) - 1]);
  static_cast<PreviewPages*>(pages_)->setZoom(zoom_);
  lblZoom_->setText(QStringLiteral("%1%").arg(std::lround(zoom_ * 100)));
}

void ReportPreview::btnStampaClick() {
  QString reason;
  if (!PrintWithDialog(report_, this, &reason)) ErrorBox(this, PrintFailureMessage(reason));
}

void ReportPreview::btnRiduciClick() {
  // The loop keeps the last step below the current zoom: from 1.0 it passes 0.25 and 0.5 and ends
  // at 0.75. At 0.25 no step is smaller, and the starting value leaves the zoom there.
  double next = kZoomSteps[0];
  for (double step : kZoomSteps)
    if (step < zoom_ - 1e-9) next = step;
  setZoom(next);
}

void ReportPreview::btnIngrandisciClick() {
  // The first larger step wins, so 1.5 goes to 2.0; at 4.0 the loop ends without a change. The
  // small tolerance keeps the current step from counting as larger than itself.
  for (double step : kZoomSteps)
    if (step > zoom_ + 1e-9) return setZoom(step);
}

void ReportPreview::btnSchermoInteroClick() {
  // Leaving full screen gives back the window as it was, maximised or not.
  ToggleFullScreen(this);
}

void ReportPreview::btnChiudiClick() { close(); }

bool ShowPreview(const PreparedReport& report, QWidget* parent, QString* reason) {
  // A report without pages is refused before a window appears. Otherwise exec() returns only when
  // the preview is closed, so the caller's report stays alive for as long as it is shown, and the
  // result is true whether or not anything was printed.
  if (report.pages.isEmpty()) {
    if (reason) *reason = QStringLiteral("il documento non contiene pagine.");
    return false;
  }
  ReportPreview preview(report, parent);
  preview.exec();
  return true;
}
