#pragma once
// Checks an IBAN of the Italian length (27 characters) by its MOD 97-10 remainder.
#include "common/ui/dialogs/code_check_window.h"

class TfrmIban : public CodeCheckWindow {
  Q_OBJECT
 public:
  explicit TfrmIban(QWidget* owner);
  QLineEdit* txtIban;

 protected:
  bool Checkable(const QString& text) const override;
  QString ValidVerdict(const QString& text) const override;
};
