#pragma once
// The rental rate cards, reached from the rates-and-warehouse sub-menu.
#include "common/ui/module_frame.h"

class QLineEdit;

class TfrmTariffario : public EditorFrame {
  Q_OBJECT
 public:
  TfrmTariffario();

 public slots:
  void cmdGuidaClick();
  void cmdFileClick();
  void btnIbanClick();

 private:
  QLineEdit* txtIban_;
};
