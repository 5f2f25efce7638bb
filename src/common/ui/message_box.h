#pragma once
// The five kinds of message box. Warning, error and information boxes carry OK and Cancel
// and their answer is not used; a confirmation carries Yes and No and only No stops the
// action; a plain message has no icon and only OK.
#include <QString>

void WarningBox(const QString& text);
void InfoBox(const QString& text);
void ErrorBox(const QString& text);
// True unless the user answered No.
bool ConfirmBox(const QString& text);
void PlainMessageBox(const QString& text);
