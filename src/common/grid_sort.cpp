#include "common/grid_sort.h"

#include <algorithm>

void SortGridByColumn(QList<QStringList>& rows, int column) {
  const auto key = [column](const QStringList& row) {
    return column < row.size() ? row.at(column) : QString();
  };
  std::stable_sort(rows.begin(), rows.end(), [&key](const QStringList& a, const QStringList& b) {
    return QString::compare(key(a), key(b), Qt::CaseInsensitive) < 0;
  });
}
