#pragma once
// The one-day booking dialog: the day's booking text is typed, cleared or copied, and
// "Applica e chiudi" books or frees that day on the board.
#include "planner/booking_dialog.h"

class TfrmGiorno : public BookingDialog {
  Q_OBJECT
 public:
  explicit TfrmGiorno(QWidget* owner);

  QLabel* infGiorno() const { return infGiorno_; }
  QLabel* infCamera() const { return infCamera_; }

 public slots:
  void txtPrenotazioneChange();
  void btnChiudiClick() override;

 private:
  QLabel* infGiorno_;
  QLabel* infCamera_;
  QLabel* icnLibera_;
  QLabel* icoLibera_;
  QLabel* icnOccupata_;
  QLabel* icoOccupata_;
};
