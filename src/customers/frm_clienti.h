#pragma once
// The customer registry's editor: one customer card at a time.
#include "common/ui/module_frame.h"

class TfrmClienti : public EditorFrame {
  Q_OBJECT
 public:
  TfrmClienti();

 public slots:
  void cmdGuidaClick();
};
