/*
 * Sorts a cleaned target into URL or local file by its opening scheme.
 */
#include "common/shell_target.h"

#include "common/text.h"

QUrl ShellTargetUrl(const QString& target) {
  QString t = Trim(target);
  // A lone quote both starts and ends the text, hence the size test.
  if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
    t = t.mid(1, t.size() - 2);
  if (t.isEmpty()) return {};
  static const char* const kSchemes[] = {"http:", "https:", "mailto:", "ftp:", "file:"};
  for (const char* scheme : kSchemes)
    if (t.startsWith(QLatin1String(scheme), Qt::CaseInsensitive)) return QUrl(t);
  return QUrl::fromLocalFile(t);
}
