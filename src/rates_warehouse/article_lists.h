#pragma once
// What the warehouse lists read of a record, and which records they list. A stock, minimum or
// value that does not read as a number keeps its record out of the list (and out of the
// total) instead of ending the list there.
#include <QString>
#include <string_view>

#include "common/result_list.h"

// The field `name` of an article record (its bytes), trimmed.
QString ArticleField(const char* record, std::string_view name);

// The records whose stock is at or below their minimum stock, both read as numbers.
RecordTest BelowMinimum();
// The records with a value; each listed value is added to `sum`.
RecordTest WithValue(double& sum);
