#pragma once
// Checks every window of a kind against a table of design values, one row a window.
#include <gtest/gtest.h>

#include <QMap>
#include <QSet>
#include <QString>
#include <QWidget>
#include <cstddef>

#include "support/window_names.h"

// Hands every window `takes` accepts to `check`, with the row of `rows` that `windowOf` names it
// in. A window without a row fails, and so does a row whose window never came.
template <class Row, std::size_t N, class WindowOf, class Takes, class Check>
void ForEveryDesignedWindow(const Row (&rows)[N], WindowOf windowOf, Takes takes, Check check) {
  QMap<QString, const Row*> byName;
  for (const Row& row : rows) byName.insert(QString::fromUtf8(windowOf(row)), &row);
  QSet<QString> met;
  ForEveryWindow([&](QWidget* w) {
    if (!takes(w)) return;
    const QString name = w->objectName();
    SCOPED_TRACE(name.toStdString());
    met.insert(name);
    const Row* row = byName.value(name);
    ASSERT_NE(row, nullptr) << "a window without its row of design values";
    check(w, *row);
  });
  for (const Row& row : rows)
    EXPECT_TRUE(met.contains(QString::fromUtf8(windowOf(row)))) << windowOf(row) << " never met";
}

// The same, for rows that name their window in `window`.
template <class Row, std::size_t N, class Takes, class Check>
void ForEveryDesignedWindow(const Row (&rows)[N], Takes takes, Check check) {
  ForEveryDesignedWindow(
      rows, [](const Row& row) { return row.window; }, takes, check);
}
