#pragma once
// The summary of the board's booked days, in calendar order: a date column and the booking
// text, with the cyclic text search and the list print.
#include "common/ui/windows.h"

class QLineEdit;
class QListWidget;

class TfrmRiepPrenotazioni : public OnDemandWindow {
  Q_OBJECT
 public:
  explicit TfrmRiepPrenotazioni(QWidget* owner);
  QListWidget* list() const { return lstRecords_; }

 public slots:
  void btnTrovaClick();
  void btnStampaClick();
  void btnChiudiClick();

 protected:
  void FormClose() override;

 private:
  QLineEdit* txtTrova_;
  QListWidget* lstRecords_;
};
