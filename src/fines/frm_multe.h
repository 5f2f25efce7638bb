#pragma once
// The appeals against traffic fines, one appeal at a time.
#include "common/ui/module_frame.h"

class QLineEdit;

class TfrmMulte : public EditorFrame {
  Q_OBJECT
 public:
  TfrmMulte();

 public slots:
  void cmdGuidaClick();
  void cmdFileClick();
  void btnCodFiscClick();

 private:
  QLineEdit* txtCodFisc_;
};
