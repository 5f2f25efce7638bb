/*
 * Turns the month and day tables into string lists, built once on first use, and finds a month's
 * number by its place in the list.
 */
#include "common/months.h"

#include <iterator>

#include "common/text.h"

const QStringList& MonthNames() {
  static const QStringList names = [] {
    QStringList list;
    for (const char* name : kMonthNames) list.append(QString::fromLatin1(name));
    return list;
  }();
  return names;
}

const QStringList& DayNumbers() {
  static const QStringList days(std::begin(kDayItems), std::end(kDayItems));
  return days;
}

int MonthIndex(const QString& name) {
  // With both sides lowered, " MARZO " matches the entry at index 2 and gives 3.
  const QString wanted = LowerAZ(Trim(name));
  const QStringList& names = MonthNames();
  for (int i = 0; i < names.size(); ++i)
    if (LowerAZ(names.at(i)) == wanted) return i + 1;
  return 0;
}

QString MonthNumberText(const QString& name) {
  const int month = MonthIndex(name);
  return month ? TwoDigits(month) : QString();
}
