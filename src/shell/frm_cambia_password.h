#pragma once
#include "common/ui/windows.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Changes the access password: old one checked, new one confirmed, then back to the login.
class TfrmCambiaPassword : public ModuleWindow {
  Q_OBJECT
 public:
  TfrmCambiaPassword();

  QLineEdit* txtPasswordOld;
  QLineEdit* txtPasswordNew;
  QLineEdit* txtConferma;
  QWidget* effPasswordOld;
  QWidget* effPasswordNew;
  QWidget* effConferma;
  QPushButton* cmdOK;
  QPushButton* cmdEsci;
  QLabel* lblMemory;

 public slots:
  void txtPasswordOldChange();
  void txtPasswordNewChange();
  void txtConfermaChange();
  void cmdOKClick();
  void cmdEsciClick();

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  QLineEdit* addField(const QString& name, const QString& title, int y);
  // OK is enabled exactly while all three fields hold a non-blank text.
  void EnableOk();
};
