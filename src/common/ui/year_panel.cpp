#include "common/ui/year_panel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "common/clock.h"
#include "common/program_folder.h"
#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/field_events.h"
#include "common/ui/field_rules.h"
#include "common/ui/message_box.h"

QLineEdit* MakeYearField(QWidget* parent, const QRect& place, Qt::Alignment alignment) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QStringLiteral("txtAnno"));
  field->setFont(DesignFont(QStringLiteral("Verdana"), 28, true));
  field->setAlignment(alignment);
  field->setGeometry(place);
  return field;
}

bool YearKeyDown(QLineEdit* field, QWidget* next, const QKeyEvent* key, YearTab tab) {
  if (IsEnterKey(key)) {
    next->setFocus();
    return true;
  }
  if (tab == YearTab::MovesOn && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab))
    return false;
  // A paste goes through the field's validator, which takes digits only.
  if (key->matches(QKeySequence::Paste)) return false;
  switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
      return false;
    default:
      break;
  }
  const QString typed = key->text();
  const bool digit = typed.size() == 1 && IsDigit(typed[0]);
  // The limit holds for typing only, so a year put in by the program is never cut.
  const bool room = field->text().size() - field->selectedText().size() < 4;
  return !(digit && room);
}

QString CurrentYearText() {
  return QString::number(Now().date().year()).rightJustified(4, QLatin1Char('0'));
}

bool AcceptYear(QLineEdit* field) {
  // Only four digits make a year: a pasted text must not name a file outside that pattern.
  const QString year = field->text();
  if (year.size() == 4 && IsAllDigits(year)) return true;
  WarningBox(field,
             QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
  field->setFocus();
  return false;
}

void AttachYearRule(QLineEdit* field, QWidget* next, YearTab tab) {
  FieldHandlers keys;
  keys.keyDown = [field, next, tab](QKeyEvent* key) { return YearKeyDown(field, next, key, tab); };
  OnFieldEvents(field, std::move(keys));
  // Typing goes through the key rule; a paste or a drop goes through this, so a year field
  // never holds anything but digits. Text set by the program is not checked.
  field->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), field));
}

std::optional<QString> ChooseArchiveYear(QLineEdit* field, QLabel* fileLabel,
                                         const QString& extension) {
  if (!AcceptYear(field)) return std::nullopt;
  const QString year = Trim(field->text());
  if (fileLabel) fileLabel->setText(ProgramFolder() + year + extension);
  return year;
}
