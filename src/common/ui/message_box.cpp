#include "common/ui/message_box.h"

#include "common/ui/desktop.h"

void WarningBox(const QString& text) { CurrentDesktop().message(BoxKind::Warning, text); }
void InfoBox(const QString& text) { CurrentDesktop().message(BoxKind::Info, text); }
void ErrorBox(const QString& text) { CurrentDesktop().message(BoxKind::Error, text); }
bool ConfirmBox(const QString& text) {
  return CurrentDesktop().message(BoxKind::Confirm, text) != BoxAnswer::No;
}
void PlainMessageBox(const QString& text) { CurrentDesktop().message(BoxKind::Plain, text); }
