#pragma once
// The interval booking dialog: a start and an end day of the board's year and one booking
// text; "Applica e chiudi" checks them, asks for confirmation and books every day between.
#include "planner/booking_dialog.h"

class QComboBox;

class TfrmIntervallo : public BookingDialog {
  Q_OBJECT
 public:
  explicit TfrmIntervallo(QWidget* owner);

  QLabel* lblAnnoInizio() const { return lblAnnoInizio_; }
  QLabel* lblAnnoFine() const { return lblAnnoFine_; }
  QLabel* infCamera() const { return infCamera_; }
  // Empties the four date combos.
  void clearDates();

 public slots:
  void btnChiudiClick() override;

 private:
  // The date text of a day and a month combo with the year; empty for a month not in the list.
  QString dateText(const QComboBox* day, const QComboBox* month, const QLabel* year) const;

  QComboBox* txtGiornoInizio_;
  QComboBox* txtMeseInizio_;
  QComboBox* txtGiornoFine_;
  QComboBox* txtMeseFine_;
  QLabel* lblAnnoInizio_;
  QLabel* lblAnnoFine_;
  QLabel* lblDataInizio_;
  QLabel* lblDataFine_;
  QLabel* infCamera_;
};
