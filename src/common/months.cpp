#include "common/months.h"

#include "common/text.h"

const QStringList& MonthNames() {
  static const QStringList names = {
      QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
      QStringLiteral("Aprile"),  QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
      QStringLiteral("Luglio"),  QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
      QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
  return names;
}

int MonthIndex(const QString& name) {
  const QString wanted = LowerAZ(Trim(name));
  const QStringList& names = MonthNames();
  for (int i = 0; i < names.size(); ++i)
    if (LowerAZ(names.at(i)) == wanted) return i + 1;
  return 0;
}

QString MonthNumberText(const QString& name) {
  const int month = MonthIndex(name);
  return month ? QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')) : QString();
}
