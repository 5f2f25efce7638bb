/*
 * Orders rows by lowered, locale-compared keys. SortGridByColumn collects one key per row,
 * SortedKeyOrder sorts the keys paired with their row numbers, and the rows are then copied out in
 * the resulting order.
 */
#include "common/grid_sort.h"

#include <utility>
#include <vector>

namespace {

struct Keyed {
  QString key;  // lowered once, so that a comparison allocates nothing
  qsizetype row;
};

// Sorts positions left..right, both included. The scans need no bounds check: the pivot compares
// equal to itself and stops them at first, and after an exchange the exchanged entries do.
void Sort(std::vector<Keyed>& list, qsizetype left, qsizetype right) {
  auto cmp = [&list](qsizetype i, qsizetype j) {
    return QString::localeAwareCompare(list[std::size_t(i)].key, list[std::size_t(j)].key);
  };
  for (;;) {
    qsizetype i = left;
    qsizetype j = right;
    qsizetype p = (left + right) / 2;
    do {
      while (cmp(i, p) < 0) ++i;
      while (cmp(j, p) > 0) --j;
      // Equal keys are exchanged too, so two rows with the same key come out as 1, 0.
      if (i <= j) {
        if (i != j) std::swap(list[std::size_t(i)], list[std::size_t(j)]);
        // The pivot is a position: it follows its entry when the exchange moved it.
        if (p == i)
          p = j;
        else if (p == j)
          p = i;
        ++i;
        --j;
      }
    } while (i <= j);
    // Recurses into the left part; the loop goes on with the right one.
    if (left < j) Sort(list, left, j);
    left = i;
    if (i >= right) return;
  }
}

}  // namespace

std::vector<qsizetype> SortedKeyOrder(std::vector<QString> keys) {
  const qsizetype n = qsizetype(keys.size());
  std::vector<qsizetype> order;
  order.reserve(keys.size());
  if (n < 2) {
    for (qsizetype r = 0; r < n; ++r) order.push_back(r);
    return order;
  }
  std::vector<Keyed> list;
  list.reserve(std::size_t(n));
  for (qsizetype r = 0; r < n; ++r) list.push_back({keys[std::size_t(r)].toLower(), r});
  keys = {};
  Sort(list, 0, n - 1);
  for (const Keyed& k : list) order.push_back(k.row);
  return order;
}

void SortGridByColumn(QList<QStringList>& rows, int column) {
  const qsizetype n = rows.size();
  if (n < 2) return;
  std::vector<QString> keys;
  keys.reserve(std::size_t(n));
  for (qsizetype r = 0; r < n; ++r) keys.push_back(rows[r].value(column));
  QList<QStringList> sorted;
  sorted.reserve(n);
  for (qsizetype r : SortedKeyOrder(std::move(keys))) sorted.append(rows[r]);
  rows = std::move(sorted);
}
