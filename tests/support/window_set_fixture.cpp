/*
 * Collects, sorted, the names of visible top-level widgets that FindModuleWindow maps back to
 * themselves.
 */
#include "support/window_set_fixture.h"

QStringList WindowSetTest::visibleWindows() const {
  QStringList names;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && FindModuleWindow(w->objectName()) == w) names.append(w->objectName());
  names.sort();
  return names;
}
