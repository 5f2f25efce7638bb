#pragma once
// The month names of the windows and of the stored month fields, in calendar order.
#include <QString>
#include <QStringList>

// "Gennaio" to "Dicembre".
const QStringList& MonthNames();
// The month's number 1 to 12 for its name, compared without regard to case (a-z and A-Z only)
// after trimming; 0 for a text that names no month.
int MonthIndex(const QString& name);
// The two-digit number ("03") of a month name, as MonthIndex reads it; empty for no month.
QString MonthNumberText(const QString& name);
