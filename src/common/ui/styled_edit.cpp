/*
 * Colours an edit through its style sheet, at the call and on focus changes.
 */
#include "common/ui/styled_edit.h"

#include <QColor>
#include <QLineEdit>

#include "common/ui/field_events.h"

namespace {

void Paint(QLineEdit* edit, unsigned fill) {
  // Replaces the edit's whole style sheet; name() drops the alpha, so 0xFFF0F8FF becomes #f0f8ff.
  edit->setStyleSheet(
      QStringLiteral("QLineEdit { background: %1; border: 1px solid %2; }")
          .arg(QColor::fromRgba(fill).name(), QColor::fromRgba(kEditBorderColour).name()));
}

}  // namespace

void StyledEditBackground(QLineEdit* edit) {
  // An edit already focused gets no enter event now, so its state decides.
  Paint(edit, edit->hasFocus() ? kEditFocusedColour : kEditIdleColour);
  OnFieldEvents(edit, {.enter = [edit] { Paint(edit, kEditFocusedColour); },
                       .exit = [edit] { Paint(edit, kEditIdleColour); }});
}
