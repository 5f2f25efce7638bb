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
// The same as a table for the editors' date lists; the hours "00" to "23" and the minutes "00"
// to "59" of their time lists.
inline constexpr const char* kDayItems[] = {
    "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15", "16",
    "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31",
};
inline constexpr const char* kHourItems[] = {
    "00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11",
    "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23",
};
inline constexpr const char* kMinuteItems[] = {
    "00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14",
    "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29",
    "30", "31", "32", "33", "34", "35", "36", "37", "38", "39", "40", "41", "42", "43", "44",
    "45", "46", "47", "48", "49", "50", "51", "52", "53", "54", "55", "56", "57", "58", "59",
};
// The month's number 1 to 12 for its name, compared without regard to case (a-z and A-Z only)
// after trimming; 0 for a text that names no month.
int MonthIndex(const QString& name);
// The two-digit number ("03") of a month name, as MonthIndex reads it; empty for no month.
QString MonthNumberText(const QString& name);
