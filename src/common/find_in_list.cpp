/*
 * Searches a list cyclically from the selected line, using the remembered text to tell a new
 * search from a repeated one.
 */
#include "common/find_in_list.h"

#include "common/text.h"

int FindInLines(int count, int selected, const QString& text, QString& remembered,
                const std::function<QString(int)>& lineAt) {
  if (selected < 0 || selected >= count) selected = 0;
  const QString needle = LowerAZ(text);
  auto holds = [&](int i) { return !needle.isEmpty() && LowerAZ(lineAt(i)).contains(needle); };

  int found = -1;
  int start = selected;
  if (needle != remembered) {
    start = 0;
    if (holds(0)) found = 0;
  }
  for (int i = start; found < 0;) {
    i = (i + 1) % count;
    if (holds(i)) found = i;
    if (i == start) break;
  }
  remembered = needle;
  return found >= 0 ? found : selected;
}
