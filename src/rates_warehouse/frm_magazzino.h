#pragma once
// The warehouse articles, reached from the rates-and-warehouse sub-menu.
#include "common/ui/module_frame.h"

class TfrmMagazzino : public EditorFrame {
  Q_OBJECT
 public:
  TfrmMagazzino();

 public slots:
  void cmdGuidaClick();
  void cmdFileClick();
};
