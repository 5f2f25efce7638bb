#pragma once
// The quotes of one calendar year; the quote sub-menu chooses the year's file and caption.
#include "common/ui/module_frame.h"

class TfrmPreventivi : public EditorFrame {
  Q_OBJECT
 public:
  TfrmPreventivi();

 public slots:
  void cmdGuidaClick();
};
