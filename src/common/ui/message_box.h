#pragma once
// The five kinds of message box, each over the window that asks. Warning, error and
// information boxes carry OK and Cancel and their answer is not used; a confirmation carries
// Yes and No and only No stops the action; a plain message has no icon and only OK.
#include <QString>

class QWidget;

void WarningBox(QWidget* asker, const QString& text);
void InfoBox(QWidget* asker, const QString& text);
void ErrorBox(QWidget* asker, const QString& text);
// True unless the user answered No.
bool ConfirmBox(QWidget* asker, const QString& text);
void PlainMessageBox(QWidget* asker, const QString& text);
