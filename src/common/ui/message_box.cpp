/*
 * Forwards asker and text to CurrentDesktop(), the functions differing in the BoxKind they pass.
 * Only ConfirmBox reads the answer, and whatever is not BoxAnswer::No counts as consent, not just
 * an explicit Yes.
 */
#include "common/ui/message_box.h"

#include "common/ui/desktop.h"

void WarningBox(QWidget* asker, const QString& text) {
  CurrentDesktop().message(asker, BoxKind::Warning, text);
}
void InfoBox(QWidget* asker, const QString& text) {
  CurrentDesktop().message(asker, BoxKind::Info, text);
}
void ErrorBox(QWidget* asker, const QString& text) {
  CurrentDesktop().message(asker, BoxKind::Error, text);
}
bool ConfirmBox(QWidget* asker, const QString& text) {
  return CurrentDesktop().message(asker, BoxKind::Confirm, text) != BoxAnswer::No;
}
void PlainMessageBox(QWidget* asker, const QString& text) {
  CurrentDesktop().message(asker, BoxKind::Plain, text);
}
