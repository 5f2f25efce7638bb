#pragma once
// What the schedule's windows compute from a deadline: whether it is imminent, its sort key,
// its list line and the path of a year's file.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "common/list_line.h"
#include "common/months.h"

class RecordBuffer;

// The deadline is due within its notice on `today`: Data - Avviso <= today <= Data, in whole
// days. Nothing when `Data` is not a date or `Avviso` not a whole number.
std::optional<bool> IsImminent(const QString& date, const QString& notice, const QDate& today);
std::optional<bool> IsImminent(const RecordBuffer& deadline, const QDate& today);

// Month, day, hour and minutes of the deadline, two digits each for a saved card: the order of
// the deadlines within their year.
QString ScadenzaSortKey(const RecordBuffer& deadline);

// The line of a deadline in the lists and the finder: make and model, plate, date, time,
// person, phone, then the kind of maintenance, uncut.
std::vector<LineColumn> ScadenzaListLine();

// The path of a year's schedule in the program's folder.
QString DeadlineYearFile(const QString& year);
// The current year's schedule, which the reminder and the imminent list read.
QString CurrentDeadlineFile();
