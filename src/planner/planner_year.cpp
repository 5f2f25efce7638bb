/*
 * Turns the 366 day slots into dates, names, tags and board positions and back, and keeps a
 * vehicle's year in a file of one record. A slot sits at index slot - 1 of PlannerDays and at
 * field 3 + slot of the record, after the four vehicle fields. LoadPlanner reads the record and
 * SavePlanner overwrites it whole. SavePlannerChanges compares the year as read, the board and the
 * file as it stands now; when it returns clashes, the caller repeats the call with a decision for
 * each of those days.
 */
#include "planner/planner_year.h"

#include <QStringList>

#include "common/record_file.h"
#include "common/text.h"

// Each offset is the sum of the days before the month, with February counted as 29: March starts
// after 31 + 29 = 60, and December ends at 335 + 31 = 366. Changing a length means changing the
// offsets that follow.
const PlannerMonth kPlannerMonths[12] = {
    {"Gen", "gen", "gennaio", 31, 0},     {"Feb", "feb", "febbraio", 29, 31},
    {"Mar", "mar", "marzo", 31, 60},      {"Apr", "apr", "aprile", 30, 91},
    {"Mag", "mag", "maggio", 31, 121},    {"Giu", "giu", "giugno", 30, 152},
    {"Lug", "lug", "luglio", 31, 182},    {"Ago", "ago", "agosto", 31, 213},
    {"Set", "set", "settembre", 30, 244}, {"Ott", "ott", "ottobre", 31, 274},
    {"Nov", "nov", "novembre", 30, 305},  {"Dic", "dic", "dicembre", 31, 335},
};

namespace {
// Expects a slot from 1 to 366; the month is 1-based and the table 0-based.
const PlannerMonth& MonthOf(int slot) { return kPlannerMonths[DayOfSlot(slot).month - 1]; }

// The record's first four fields.
QString PlannerVehicle::*const kVehicleFields[] = {&PlannerVehicle::veicolo, &PlannerVehicle::marca,
                                                   &PlannerVehicle::modello,
                                                   &PlannerVehicle::targa};

// Sets the 370 fields that make up the record, so nothing of an earlier year stays readable in the
// buffer.
void FillPlanner(RecordBuffer& buffer, const PlannerVehicle& vehicle, const PlannerDays& days) {
  for (int field = 0; field < 4; ++field) buffer.setText(field, vehicle.*kVehicleFields[field]);
  for (int slot = 1; slot <= kDaySlots; ++slot)
    buffer.setText(DayField(slot), days[std::size_t(slot - 1)]);
}

// A text as the record's field would hold it: trimmed, in the code page, cut to its capacity.
QString AsStored(const QString& text, int field) {
  // Capacities differ: 30 for the plate, 50 for the other fields. The extra byte below matches the
  // record, where a field of 50 takes 51 bytes.
  const int capacity = TPlanningRecord.field(field).capacity;
  QByteArray stored(capacity + 1, '\0');
  StoreFixedText(stored.data(), capacity, text);
  return LoadFixedText(stored.constData(), capacity);
}

// Compares the texts as they would be stored, so a difference past a field's capacity or in outer
// blanks does not count as a change.
bool SameYear(const PlannerYear& a, const PlannerYear& b) {
  for (int field = 0; field < 4; ++field)
    if (AsStored(a.vehicle.*kVehicleFields[field], field) !=
        AsStored(b.vehicle.*kVehicleFields[field], field))
      return false;
  for (int slot = 1; slot <= kDaySlots; ++slot) {
    const std::size_t day = std::size_t(slot - 1);
    if (AsStored(a.days[day], DayField(slot)) != AsStored(b.days[day], DayField(slot)))
      return false;
  }
  return true;
}

QString DayAndMonth(int slot) {
  return QString::number(DayOfSlot(slot).day) + QLatin1Char(' ') +
         QString::fromLatin1(MonthOf(slot).name);
}
}  // namespace

CalendarDay DayOfSlot(int slot) {
  // Walks back from December to the last month whose offset lies below the slot. Slot 60 passes
  // March (60 >= 60) and stops at February (31), giving day 29; slot 61 stops at March, day 1. A
  // slot outside 1..366 is not rejected.
  int month = 12;
  while (month > 1 && kPlannerMonths[month - 1].offset >= slot) --month;
  return {month, slot - kPlannerMonths[month - 1].offset};
}

int SlotOf(int month, int day) {
  if (month < 1 || month > 12) return 0;
  const PlannerMonth& m = kPlannerMonths[month - 1];
  // The inverse of DayOfSlot: 1 March is 60 + 1 = 61, while 30 February exceeds the 29 days and
  // gives 0.
  return day >= 1 && day <= m.days ? m.offset + day : 0;
}

QString DayTag(int slot) {
  return QString::fromLatin1(MonthOf(slot).tag) + QLatin1Char('_') + TwoDigits(DayOfSlot(slot).day);
}

int SlotOfTag(const QString& tag) {
  // Builds the tag of one slot after another until one matches, so DayTag alone defines the
  // format.
  for (int slot = 1; slot <= kDaySlots; ++slot)
    if (DayTag(slot) == tag) return slot;
  return 0;
}

QString DayCellName(const char* kind, int slot) {
  return QString::fromLatin1(kind) + QString::fromLatin1(MonthOf(slot).word) + QLatin1Char('_') +
         TwoDigits(DayOfSlot(slot).day);
}

QPoint DayCellPosition(int slot) {
  const CalendarDay d = DayOfSlot(slot);
  // Days are 26 pixels apart and months 40: 29 February stands at 166 + 26 * 28 = 894, 152 + 40 =
  // 192.
  return {166 + 26 * (d.day - 1), 152 + 40 * (d.month - 1)};
}

QString DayTitle(int slot) {
  return QStringLiteral("Prenotazione del ") + QString::number(DayOfSlot(slot).day) +
         QLatin1Char(' ') + QString::fromLatin1(MonthOf(slot).name) + QLatin1Char(' ');
}

QString DayDateText(int slot) {
  const CalendarDay d = DayOfSlot(slot);
  return TwoDigits(d.day) + QLatin1Char('/') + TwoDigits(d.month) + QLatin1Char('/');
}

// The answer rests on IsValidDate refusing 29 February in a common year.
bool HasLeapDay(const QString& year) { return IsValidDate(QStringLiteral("29/02/") + year); }

std::vector<int> IntervalSlots(const QDate& first, const QDate& last, const QString& year) {
  std::vector<int> marked;
  const bool leap = HasLeapDay(year);
  for (int slot = 1; slot <= kDaySlots; ++slot) {
    // Slot 60 exists on the board in every year, so a common year has to pass over it here.
    if (slot == 60 && !leap) continue;
    const QDate day = ReadDate(DayDateText(slot) + year);
    // Slots are tried in rising order, so the result is sorted, as PlannerDaysText expects. An
    // unreadable year, or a first date after the last, gives an empty list.
    if (day.isValid() && first <= day && day <= last) marked.push_back(slot);
  }
  return marked;
}

QString SummaryLine(int slot, const QString& text) {
  const QString column =
      TwoDigits(DayOfSlot(slot).day) + QLatin1Char(' ') + QString::fromLatin1(MonthOf(slot).name);
  // The padding keeps the texts aligned: "03 marzo" has 8 characters and gets 7 blanks. The
  // longest date, such as "30 settembre", has 12, so it is never cut and a gap always remains.
  return column.leftJustified(15, QLatin1Char(' ')) + Trim(text);
}

// Plate and year together make the name, so a vehicle has a separate file for each year.
QString PlannerFileName(const QString& plate, const QString& year) {
  return QStringLiteral("Prenotazioni veicolo targa ") + plate + QStringLiteral(" anno ") + year +
         QStringLiteral(".pln");
}

PlannerLoadResult LoadPlanner(const QString& path, RecordBuffer& buffer, PlannerDays& days) {
  if (path.isEmpty()) return {PlannerLoad::Failed};
  RecordFile file(path, TPlanningRecord.size());
  // A file the desk may not change still holds the year's bookings: they are shown all the
  // same, never an empty year in their place.
  if (!file.open() && !file.openForReading()) return {PlannerLoad::Failed, false, file.failure()};
  // Taken once the file is open, so that the later results, failures included, tell the caller
  // whether the year can be saved.
  const bool readOnly = !file.isWritable();
  const qint64 records = file.count();
  if (records < 0) return {PlannerLoad::Failed, readOnly};
  // Buffer and days are left as the caller passed them; they are replaced only after a successful
  // read.
  if (records == 0) return {PlannerLoad::NoRecord, readOnly};
  QByteArray record;
  if (!file.seek(0) || !file.read(record)) return {PlannerLoad::Failed, readOnly};
  buffer.bytes() = record;
  for (int slot = 1; slot <= kDaySlots; ++slot)
    days[std::size_t(slot - 1)] = buffer.text(DayField(slot));
  return {PlannerLoad::Loaded, readOnly};
}

bool SavePlanner(const QString& path, RecordBuffer& buffer, const PlannerVehicle& vehicle,
                 const PlannerDays& days) {
  if (path.isEmpty()) return false;
  RecordFile file(path, TPlanningRecord.size());
  // The buffer is filled only once the file is open and positioned, so a failure up to here leaves
  // it as it was.
  if (!file.open() || !file.seek(0)) return false;
  FillPlanner(buffer, vehicle, days);
  return file.write(buffer.bytes());
}

// The reverse of FillPlanner; it gives texts in stored form, fit to serve as the `read` year of a
// later save.
PlannerYear PlannerYearOf(const RecordBuffer& record) {
  PlannerYear year;
  for (int field = 0; field < 4; ++field) year.vehicle.*kVehicleFields[field] = record.text(field);
  for (int slot = 1; slot <= kDaySlots; ++slot)
    year.days[std::size_t(slot - 1)] = record.text(DayField(slot));
  return year;
}

PlannerSave SavePlannerChanges(const QString& path, const PlannerYear& read,
                               const PlannerYear& board, const std::map<int, bool>& overwrite) {
  PlannerSave save;
  if (path.isEmpty()) return save;
  // A board that changed nothing writes nothing, and needs no lock; it is still shown the year
  // as the file holds it now, with the days other desks booked meanwhile.
  if (SameYear(read, board)) {
    save.status = PlannerSave::Saved;
    // The year as read is the fallback: if the file cannot be opened or read now, the result is
    // still Saved, with these texts.
    save.stored = read;
    RecordFile file(path, TPlanningRecord.size());
    RecordBuffer record(TPlanningRecord);
    if (file.openForReading() && file.count() > 0 && file.read(record.bytes()))
      save.stored = PlannerYearOf(record);
    return save;
  }
  RecordFile file(path, TPlanningRecord.size());
  if (!file.open()) {
    save.failure = file.failure();
    return save;
  }
  RecordBuffer record(TPlanningRecord);
  // Gets the record now in the file, or null when there is none, and returns the bytes to write,
  // or nullopt to leave the file alone. It works on `record` by reference, because the result is
  // taken from there after the rewrite.
  const auto merge = [&](const QByteArray* stored) -> std::optional<QByteArray> {
    // Clashes belong to one comparison with the file, so the list starts empty at each call.
    save.clashes.clear();
    if (!stored) {
      // No year stored: there is no other desk's booking to keep.
      record.bytes().fill('\0');
      FillPlanner(record, board.vehicle, board.days);
      return record.bytes();
    }
    record.bytes() = *stored;
    // A field this board changed takes its text, unless the file holds another change of it.
    const auto take = [&](int field, const QString& before, const QString& now) {
      const QString mine = AsStored(now, field);
      const QString was = AsStored(before, field);
      const QString theirs = record.text(field);
      // With "A" read, a board still at "A" keeps whatever the file holds, and a board at "B" has
      // nothing to do when the file also holds "B".
      if (mine == was || mine == theirs) return true;
      // The file still has the text that was read, so this board's change goes in: read "A", board
      // "B", file "A" stores "B". With "C" in the file the three differ and the result is false.
      if (theirs == was) {
        record.setText(field, mine);
        return true;
      }
      return false;
    };
    for (int field = 0; field < 4; ++field) {
      // The vehicle's own fields are the fleet's, read by no one: the last word is this board's.
      const QString& now = board.vehicle.*kVehicleFields[field];
      if (!take(field, read.vehicle.*kVehicleFields[field], now)) record.setText(field, now);
    }
    for (int slot = 1; slot <= kDaySlots; ++slot) {
      const std::size_t day = std::size_t(slot - 1);
      if (take(DayField(slot), read.days[day], board.days[day])) continue;
      // A day without an entry is still undecided and is reported. An entry of false needs no
      // action, since `record` already holds the file's text.
      const auto decided = overwrite.find(slot);
      if (decided == overwrite.end())
        save.clashes.push_back(slot);
      else if (decided->second)
        record.setText(DayField(slot), board.days[day]);
    }
    // One undecided day holds back the whole save, the days without a clash included. A merge that
    // leaves the bytes as they were is not written either.
    if (!save.clashes.empty() || record.bytes() == *stored) return std::nullopt;
    return record.bytes();
  };
  if (!file.rewrite(0, merge)) {
    // After a failed rewrite the status stays Failed, and clashes found on the way are dropped so
    // that the caller does not ask about them.
    save.clashes.clear();
    save.failure = file.failure();
    return save;
  }
  // A rewrite that wrote nothing also counts as success, so the clash list tells the two outcomes
  // apart.
  save.status = save.clashes.empty() ? PlannerSave::Saved : PlannerSave::Clashes;
  save.stored = PlannerYearOf(record);
  return save;
}

// Needs the slots in rising order, since a run is found by each slot being one more than the slot
// before.
QString PlannerDaysText(const std::vector<int>& days) {
  QStringList parts;
  for (std::size_t i = 0; i < days.size();) {
    std::size_t last = i;
    while (last + 1 < days.size() && days[last + 1] == days[last] + 1) ++last;
    // Three days or more in a row are said as a run.
    if (last - i < 2) {
      // One or two days are named singly: slots 5 and 6 give "del 5 gennaio" and "del 6 gennaio".
      for (; i <= last; ++i) parts << QStringLiteral("del ") + DayAndMonth(days[i]);
      continue;
    }
    // The first day's month is left out when both ends share it: slots 70 to 72 give "dal 10 al 12
    // marzo", slots 30 to 32 "dal 30 gennaio al 1 febbraio".
    const bool oneMonth = DayOfSlot(days[i]).month == DayOfSlot(days[last]).month;
    parts << QStringLiteral("dal ") +
                 (oneMonth ? QString::number(DayOfSlot(days[i]).day) : DayAndMonth(days[i])) +
                 QStringLiteral(" al ") + DayAndMonth(days[last]);
    i = last + 1;
  }
  // No days give an empty text and a single part stands alone; from two parts on, the last is
  // joined with " e ".
  if (parts.size() < 2) return parts.join(QString());
  const QString lastPart = parts.takeLast();
  return parts.join(QStringLiteral(", ")) + QStringLiteral(" e ") + lastPart;
}
