#pragma once
// The fleet registry's editor: one vehicle card at a time.
#include "common/ui/module_frame.h"

class TfrmFlotta : public EditorFrame {
  Q_OBJECT
 public:
  TfrmFlotta();

 public slots:
  void cmdGuidaClick();
};
