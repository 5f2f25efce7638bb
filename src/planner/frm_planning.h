#pragma once
// The yearly planner board of one vehicle, opened from the vehicle-and-year selection.
#include "common/ui/module_frame.h"

class TfrmPlanning : public EditorFrame {
  Q_OBJECT
 public:
  TfrmPlanning();

 public slots:
  void cmdGuidaClick();
};
