#pragma once
// Sorting the rows of a grid by the texts of one column, each row moving as a whole.
#include <QList>
#include <QStringList>
#include <vector>

// Sorts the rows by the texts of `column` (a row without that column counts as empty), compared
// as the user's locale does without regard to case, with Hoare's quicksort. It is not stable: rows
// whose keys compare equal end in the order the partitioning leaves them, which the windows that
// list by these keys show as it is.
void SortGridByColumn(QList<QStringList>& rows, int column);

// The same order for rows kept elsewhere: the positions of `keys` as SortGridByColumn would
// leave the rows they stand for.
std::vector<qsizetype> SortedKeyOrder(std::vector<QString> keys);
