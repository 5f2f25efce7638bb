#pragma once
// Checks a payment-card number and names its brand.
#include "common/ui/dialogs/code_check_window.h"

class TfrmCarta : public CodeCheckWindow {
  Q_OBJECT
 public:
  explicit TfrmCarta(QWidget* owner);
  QLineEdit* txtNumero;

 protected:
  bool Checkable(const QString& text) const override;
  QString ValidVerdict(const QString& text) const override;
};
