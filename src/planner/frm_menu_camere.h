#pragma once
// The planner's selection window: a calendar year and a vehicle, then "Apri" shows the board.
#include "common/ui/module_frame.h"

class QListWidget;

class TfrmMenuCamere : public SubMenuFrame {
  Q_OBJECT
 public:
  TfrmMenuCamere();

 public slots:
  void btnApriFattureClick();
  void imgGuidaClick() override;

 protected:
  void FormShow() override;

 private:
  QLineEdit* txtAnnoFatture_;
  QListWidget* lstRecords_;
  QLabel* lblFile_;
  // Type, make, model and plate of the chosen vehicle, in that order.
  QList<QLabel*> vehicle_;
};
