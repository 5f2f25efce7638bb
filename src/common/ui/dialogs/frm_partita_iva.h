#pragma once
// Checks an Italian VAT number ("partita IVA") and names the office that issued it.
#include "common/ui/dialogs/code_check_window.h"

class TfrmPartitaIva : public CodeCheckWindow {
  Q_OBJECT
 public:
  explicit TfrmPartitaIva(QWidget* owner);
  QLineEdit* txtPartitaIva;

 protected:
  bool Checkable(const QString& text) const override;
  QString ValidVerdict(const QString& text) const override;
};
