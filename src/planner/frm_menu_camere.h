#pragma once
// The planner's selection window: a calendar year and a vehicle of the fleet, then "Apri"
// prepares the board for them and shows it.
#include "common/ui/module_frame.h"

class QListWidget;

// The list line of one fleet record (its bytes).
QString PlannerVehicleLine(const char* record);

class TfrmMenuCamere : public SubMenuFrame {
  Q_OBJECT
 public:
  TfrmMenuCamere();

 public slots:
  void lstRecordsClick();
  void btnApriFattureClick();
  void imgGuidaClick() override;

 protected:
  void FormShow() override;

 private:
  QLineEdit* txtAnnoFatture_;
  QListWidget* lstRecords_;
  QLabel* icoMano_;
  QLabel* lblFile_;
  // Type, make, model and plate of the chosen vehicle, in that order.
  QList<QLabel*> vehicle_;
};
