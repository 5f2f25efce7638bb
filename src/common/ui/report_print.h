#pragma once
// The desktop's side of printing: the preview window, and the print dialog of the desktop
// module.
#include <QDialog>

#include "common/report.h"

class QLabel;
class QScrollArea;

// Offers the print dialog for the default printer, then prints the pages chosen there. A
// cancelled dialog is no failure; false with the reason when the printer fails or the desktop
// module (loaded on the first print) is missing or broken.
bool PrintWithDialog(const PreparedReport& report, QWidget* parent, QString* reason);

// The preview, opened maximised: the pages one below the other, with print, zoom, full screen
// and close only.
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
