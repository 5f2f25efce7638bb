#pragma once
// The maintenance deadlines of one calendar year, one deadline at a time.
#include "common/ui/module_frame.h"

class QLineEdit;

class TfrmScadenzario : public EditorFrame {
  Q_OBJECT
 public:
  TfrmScadenzario();

 public slots:
  void imgGuidaClick();
  void btnCodFiscClick();
  void cmdImportaClick();

 private:
  QLineEdit* txtCodFisc_;
};
