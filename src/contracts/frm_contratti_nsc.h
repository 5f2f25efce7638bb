#pragma once
// The rental contracts of one calendar year, one contract at a time.
#include "common/ui/module_frame.h"

class TfrmContrattiNSC : public EditorFrame {
  Q_OBJECT
 public:
  TfrmContrattiNSC();

 public slots:
  void cmdGuidaClick();
};
