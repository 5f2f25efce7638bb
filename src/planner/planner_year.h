#pragma once
// One vehicle's planner year without its windows: the fixed calendar of 366 days (February
// always has its 29th), the planner file of one record, the interval rule and the list lines.
#include <QDate>
#include <QPoint>
#include <QString>
#include <array>
#include <map>
#include <vector>

#include "common/record.h"
#include "common/record_file.h"

// DaySlot: 1 = 1 January, 60 = 29 February (in every year), 366 = 31 December.
inline constexpr int kDaySlots = 366;

struct PlannerMonth {
  const char* word;  // in component names: "Gen"
  const char* tag;   // in day tags: "gen"
  const char* name;  // in titles and summary lines: "gennaio"
  int days;          // February: 29
  int offset;        // slots before the month's first day
};
extern const PlannerMonth kPlannerMonths[12];

struct CalendarDay {
  int month;  // 1..12
  int day;    // 1..31
};
CalendarDay DayOfSlot(int slot);
// 0 when the calendar has no such day.
int SlotOf(int month, int day);

// "gen_01", "feb_29", "dic_31".
QString DayTag(int slot);
// The slot of a tag as it stands (exact, case-sensitive); 0 for none.
int SlotOfTag(const QString& tag);
// A day's component: `kind` + month word + "_" + two-digit day ("memGen_01", "occFeb_29").
QString DayCellName(const char* kind, int slot);
// Where the day's two pictures stand on the board's panel.
QPoint DayCellPosition(int slot);
// "Prenotazione del 1 gennaio " (the year follows).
QString DayTitle(int slot);
// "01/01/" (the year follows).
QString DayDateText(int slot);

// True when 29 February of the four-digit year exists.
bool HasLeapDay(const QString& year);
// The slots from `first` to `last`, both included, of `year`; 29 February only in a leap year.
std::vector<int> IntervalSlots(const QDate& first, const QDate& last, const QString& year);

// The summary's line of a booked day: "03 marzo       " (15 characters) and the text.
QString SummaryLine(int slot, const QString& text);

// The planner file: one TPlanningRecord, the vehicle then the 366 day texts.
struct PlanningFields {
  FieldDef fields[4 + kDaySlots];
};
constexpr PlanningFields MakePlanningFields() {
  PlanningFields all{};
  all.fields[0] = {"Veicolo", 50};
  all.fields[1] = {"Marca", 50};
  all.fields[2] = {"Modello", 50};
  all.fields[3] = {"Targa", 30};
  for (int s = 0; s < kDaySlots; ++s) all.fields[4 + s] = {"Giorni", 50};
  return all;
}
inline constexpr PlanningFields kPlanningFields = MakePlanningFields();
inline constexpr RecordLayout TPlanningRecord{kPlanningFields.fields};
static_assert(TPlanningRecord.size() == 18850);
static_assert(TPlanningRecord.offset(4) == 184);
static_assert(TPlanningRecord.offset(4 + 59) == 3193);
static_assert(TPlanningRecord.offset(4 + 365) == 18799);

// The record's field of a slot, and its offset.
inline constexpr int DayField(int slot) { return 3 + slot; }
inline int DayOffset(int slot) { return TPlanningRecord.offset(DayField(slot)); }

// "Prenotazioni veicolo targa <plate> anno <year>.pln".
QString PlannerFileName(const QString& plate, const QString& year);

using PlannerDays = std::array<QString, kDaySlots>;  // index slot - 1
struct PlannerVehicle {
  QString veicolo, marca, modello, targa;
};

enum class PlannerLoad {
  Loaded,    // record 0 read
  NoRecord,  // the file (created if missing) holds no whole record: every day free
  Failed,    // the file could not be opened, measured or read
};
struct PlannerLoadResult {
  PlannerLoad status;
  // The file exists and could be read, but not opened for writing.
  bool readOnly = false;
  // Why it failed.
  ArchiveFailure failure = ArchiveFailure::Access;
};
// Reads record 0 into `buffer` and its trimmed day texts into `days`. A file that cannot be
// opened for writing is still read.
PlannerLoadResult LoadPlanner(const QString& path, RecordBuffer& buffer, PlannerDays& days);
// Writes the record at index 0; what follows it in the file stays. False when any step fails.
bool SavePlanner(const QString& path, RecordBuffer& buffer, const PlannerVehicle& vehicle,
                 const PlannerDays& days);

// A year as a board holds it, or as it was read.
struct PlannerYear {
  PlannerVehicle vehicle;
  PlannerDays days;
};
// The year of a record (texts as loaded, trimmed).
PlannerYear PlannerYearOf(const RecordBuffer& record);

struct PlannerSave {
  enum Status {
    Saved,    // written, or nothing to write
    Clashes,  // nothing written: `clashes` are to be decided first
    Failed,
  };
  Status status = Failed;
  // Days that the board changed and that the file holds changed meanwhile, to another text.
  std::vector<int> clashes;
  // The year as the file holds it after the save.
  PlannerYear stored;
  // Why it failed.
  ArchiveFailure failure = ArchiveFailure::Access;
};
// Writes onto record 0 of the file, as it stands under its lock, what `board` changed since
// it read `read`: a desk that changed nothing writes nothing, and the days and vehicle fields
// it did not change keep what other desks stored meanwhile. A day changed here and in the
// file meanwhile, to another text, is a clash: `overwrite` decides it (true: this board's
// text, false: the file's); while one is undecided nothing is written. A file that holds no
// record gets the whole board.
PlannerSave SavePlannerChanges(const QString& path, const PlannerYear& read,
                               const PlannerYear& board, const std::map<int, bool>& overwrite);

// Days in calendar order named in a sentence, three or more in a row as a run: "del 5 gennaio",
// "del 5 gennaio, dal 10 al 12 marzo e del 3 aprile".
QString PlannerDaysText(const std::vector<int>& days);
