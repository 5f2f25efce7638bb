#pragma once
// A rule for every window of the application: an event filter on the whole application,
// installed once for the run however often it is asked for.
#include <QApplication>
#include <QPointer>

template <class Rule>
void InstallApplicationRule(QApplication& app) {
  static QPointer<QObject> installed;
  if (installed) return;
  installed = new Rule(&app);
  app.installEventFilter(installed);
}
