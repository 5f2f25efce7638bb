#pragma once
// What the four code checks (tax code, VAT number, card, IBAN) have in common: one field,
// "Controlla" and "Chiudi", an instruction and a picture. "Controlla" either asks for a
// correction, keeping the window open, or gives its verdict and closes. Each check only
// reports; nothing is written back to the caller.
#include "common/ui/field_rules.h"
#include "common/ui/windows.h"

class QLineEdit;
class QPushButton;

struct CodeCheckSetup {
  const char* objectName;
  const char* caption;
  const char* instruction;
  // The field: its name, typing limit and rules; Enter takes the focus to "Controlla".
  const char* field;
  int limit;
  KeyRule key;
  TypingRule typing;
  // Warning for a text that cannot be checked, and the verdict on a wrong code.
  const char* correction;
  const char* wrong;
};

class CodeCheckWindow : public OnDemandWindow {
  Q_OBJECT
 public:
  QPushButton* btnControlla;
  QPushButton* btnChiudi;

 public slots:
  void btnControllaClick();
  void btnChiudiClick();

 protected:
  CodeCheckWindow(QWidget* owner, const CodeCheckSetup& setup);
  QLineEdit* field() const { return field_; }
  void FormShow() override;
  // Whether the field's text can be checked at all (its length, or not empty).
  virtual bool Checkable(const QString& text) const = 0;
  // The message for a valid code; empty when the code is wrong.
  virtual QString ValidVerdict(const QString& text) const = 0;

 private:
  QLineEdit* field_;
  QString correction_;
  QString wrong_;
};
