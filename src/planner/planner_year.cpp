#include "planner/planner_year.h"

#include "common/record_file.h"
#include "common/text.h"

const PlannerMonth kPlannerMonths[12] = {
    {"Gen", "gen", "gennaio", 31, 0},     {"Feb", "feb", "febbraio", 29, 31},
    {"Mar", "mar", "marzo", 31, 60},      {"Apr", "apr", "aprile", 30, 91},
    {"Mag", "mag", "maggio", 31, 121},    {"Giu", "giu", "giugno", 30, 152},
    {"Lug", "lug", "luglio", 31, 182},    {"Ago", "ago", "agosto", 31, 213},
    {"Set", "set", "settembre", 30, 244}, {"Ott", "ott", "ottobre", 31, 274},
    {"Nov", "nov", "novembre", 30, 305},  {"Dic", "dic", "dicembre", 31, 335},
};

namespace {
const PlannerMonth& MonthOf(int slot) { return kPlannerMonths[DayOfSlot(slot).month - 1]; }
}  // namespace

CalendarDay DayOfSlot(int slot) {
  int month = 12;
  while (month > 1 && kPlannerMonths[month - 1].offset >= slot) --month;
  return {month, slot - kPlannerMonths[month - 1].offset};
}

int SlotOf(int month, int day) {
  if (month < 1 || month > 12) return 0;
  const PlannerMonth& m = kPlannerMonths[month - 1];
  return day >= 1 && day <= m.days ? m.offset + day : 0;
}

QString DayTag(int slot) {
  return QString::fromLatin1(MonthOf(slot).tag) + QLatin1Char('_') + TwoDigits(DayOfSlot(slot).day);
}

int SlotOfTag(const QString& tag) {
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

bool HasLeapDay(const QString& year) { return IsValidDate(QStringLiteral("29/02/") + year); }

std::vector<int> IntervalSlots(const QDate& first, const QDate& last, const QString& year) {
  std::vector<int> marked;
  const bool leap = HasLeapDay(year);
  for (int slot = 1; slot <= kDaySlots; ++slot) {
    if (slot == 60 && !leap) continue;
    const QDate day = ReadDate(DayDateText(slot) + year);
    if (day.isValid() && first <= day && day <= last) marked.push_back(slot);
  }
  return marked;
}

QString SummaryLine(int slot, const QString& text) {
  const QString column =
      TwoDigits(DayOfSlot(slot).day) + QLatin1Char(' ') + QString::fromLatin1(MonthOf(slot).name);
  return column.leftJustified(15, QLatin1Char(' ')) + Trim(text);
}

QString PlannerFileName(const QString& plate, const QString& year) {
  return QStringLiteral("Prenotazioni veicolo targa ") + plate + QStringLiteral(" anno ") + year +
         QStringLiteral(".pln");
}

PlannerLoadResult LoadPlanner(const QString& path, RecordBuffer& buffer, PlannerDays& days) {
  if (path.isEmpty()) return {PlannerLoad::Failed};
  RecordFile file(path, TPlanningRecord.size());
  // A file the desk may not change still holds the year's bookings: they are shown all the
  // same, never an empty year in their place.
  if (!file.open() && !file.openForReading()) return {PlannerLoad::Failed};
  const bool readOnly = !file.isWritable();
  const qint64 records = file.count();
  if (records < 0) return {PlannerLoad::Failed, readOnly};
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
  if (!file.open() || !file.seek(0)) return false;
  buffer.setText(0, vehicle.veicolo);
  buffer.setText(1, vehicle.marca);
  buffer.setText(2, vehicle.modello);
  buffer.setText(3, vehicle.targa);
  for (int slot = 1; slot <= kDaySlots; ++slot)
    buffer.setText(DayField(slot), days[std::size_t(slot - 1)]);
  return file.write(buffer.bytes());
}
