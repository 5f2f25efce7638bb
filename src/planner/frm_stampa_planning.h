#pragma once
// Printing and previewing the board's year on one page: an "X" in every booked day, the
// vehicle below the grid and the time of printing at the foot.
#include "common/report.h"
#include "common/ui/windows.h"

class QPushButton;

// "Planning Annuale" filled from the board as it stands now.
void FillPlannerReport(Report& report);

// The two windows differ only in their texts and in where the filled page goes.
class PlannerPrintWindow : public OnDemandWindow {
  Q_OBJECT
 public:

 public slots:
  void btnStampaClick();
  void btnAnnullaClick();

 protected:
  PlannerPrintWindow(QWidget* owner, const QString& objectName, const QString& caption,
                     const QString& action, bool preview);

 private:
  Report report_;
  bool preview_;
};

class TfrmStampaPlanning : public PlannerPrintWindow {
  Q_OBJECT
 public:
  explicit TfrmStampaPlanning(QWidget* owner);
};

class TfrmAnteprimaPlanning : public PlannerPrintWindow {
  Q_OBJECT
 public:
  explicit TfrmAnteprimaPlanning(QWidget* owner);
};
