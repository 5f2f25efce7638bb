#pragma once
// The vehicle reservations of one calendar year, one reservation at a time.
#include "common/ui/module_frame.h"

class TfrmPrenotazioni : public EditorFrame {
  Q_OBJECT
 public:
  TfrmPrenotazioni();

 public slots:
  void imgGuidaClick();
};
