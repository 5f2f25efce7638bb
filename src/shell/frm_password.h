#pragma once
#include "common/ui/windows.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The login window: the program's first window and the only one visible at start.
class TfrmPassword : public ModuleWindow {
  Q_OBJECT
 public:
  TfrmPassword();

  QLineEdit* txtPassword;
  QWidget* effPassword;
  QPushButton* cmdOK;
  QPushButton* cmdEsci;
  QPushButton* btnCambiaPassword;
  QLabel* lblMemory;

 public slots:
  void txtPasswordChange();
  void cmdOKClick();
  void btnCambiaPasswordClick();
  void cmdEsciClick();

 protected:
  void FormShow() override;
  void FormClose() override;
};
