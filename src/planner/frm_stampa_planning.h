#pragma once
// Printing and previewing the board's year on one page: an "X" in every booked day, the
// vehicle below the grid and the time of printing at the foot.
#include "common/ui/windows.h"

class QPushButton;

struct DocumentOutput;
struct ExplainedStep;

// "Planning Annuale" filled from the board as it stands now.
extern const DocumentOutput kPlannerYearSheet;

// The two windows differ only in their texts and pictures and in where the filled page goes.
class PlannerPrintWindow : public OnDemandWindow {
  Q_OBJECT
 public:
 public slots:
  void btnStampaClick();
  void btnAnnullaClick();

 protected:
  PlannerPrintWindow(QWidget* owner, const QString& objectName, const QString& caption,
                     const QString& action, const ExplainedStep& step, bool preview);

 private:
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
