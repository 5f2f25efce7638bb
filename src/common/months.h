#pragma once
// The month names of the windows and of the stored month fields, in calendar order.
#include <QString>
#include <QStringList>

// "Gennaio" to "Dicembre", as the month lists of the windows hold them.
inline constexpr const char* kMonthNames[12] = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                                "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                                "Settembre", "Ottobre",  "Novembre", "Dicembre"};
const QStringList& MonthNames();
// The day lists' items, "01" to "31".
const QStringList& DayNumbers();
// The month's number 1 to 12 for its name, compared without regard to case (a-z and A-Z only)
// after trimming; 0 for a text that names no month.
int MonthIndex(const QString& name);
// The two-digit number ("03") of a month name, as MonthIndex reads it; empty for no month.
QString MonthNumberText(const QString& name);
