#pragma once
// Sorting the rows of a grid by the texts of one of its columns.
#include <QList>
#include <QStringList>

// Reorders whole rows by the text of `column`, ascending, without regard to case; rows with
// equal texts keep their order. A row too short to hold the column counts as empty there.
void SortGridByColumn(QList<QStringList>& rows, int column);
