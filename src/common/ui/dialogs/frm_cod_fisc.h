#pragma once
// Checks an Italian personal tax code ("codice fiscale").
#include "common/ui/dialogs/code_check_window.h"

class TfrmCodFisc : public CodeCheckWindow {
  Q_OBJECT
 public:
  explicit TfrmCodFisc(QWidget* owner);
  QLineEdit* txtCodFisc;

 protected:
  bool Checkable(const QString& text) const override;
  QString ValidVerdict(const QString& text) const override;
};
