/*
 * Derives from the stored texts of a deadline what the schedule's windows test, sort, list and
 * open. Nothing is kept between calls, and the reminder test gets its day as an argument, so one
 * scan can use the same day throughout.
 */
#include "maintenance/deadline_rules.h"

#include "common/clock.h"
#include "common/program_folder.h"
#include "common/record.h"
#include "common/text.h"
#include "common/ui/year_panel.h"
#include "maintenance/deadline_record.h"

std::optional<bool> IsImminent(const QString& date, const QString& notice, const QDate& today) {
  const QDate due = ReadDate(Trim(date));
  if (!due.isValid()) return std::nullopt;
  const QString days = Trim(notice);
  // A sign is not a digit, so a notice of "-3" gives no answer.
  if (days.isEmpty() || !IsAllDigits(days)) return std::nullopt;
  bool ok = false;
  const qint64 n = days.toLongLong(&ok);
  if (!ok) return std::nullopt;
  // Both ends count: due on 10 May with 3 days' notice, it is imminent from 7 to 10 May.
  return due.addDays(-n) <= today && today <= due;
}

std::optional<bool> IsImminent(const RecordBuffer& deadline, const QDate& today) {
  return IsImminent(deadline.text("Data"), deadline.text("Avviso"), today);
}

QString ScadenzaSortKey(const RecordBuffer& deadline) {
  // Position 4 counts from one: "05/11/2024" gives "11", and with day 05 at 09:30 the key is
  // "11050930", which sorts as plain text.
  return TakeMid(deadline.text("Data"), 4, 2) + deadline.text("Giorno") + deadline.text("OreApp") +
         deadline.text("MinutiApp");
}

std::vector<LineColumn> ScadenzaListLine() {
  return {ListColumn("Marca Modello", 28),
          ListText("  Targa: "),
          ListColumn("Targa", 12),
          ListText("  Data: "),
          ListColumn("Data", 10),
          ListText("  Ora: "),
          ListColumn("Ora", 5),
          ListText("  "),
          ListColumn("Conducente", 28),
          ListText("  Tel. "),
          ListColumn("Recapito", 14),
          ListText("  "),
          ListRest("Manutenzione")};
}

QString DeadlineYearFile(const QString& year) {
  return ProgramFile(Trim(year) + QString::fromUtf8(kDeadlineExtension));
}

QString CurrentDeadlineFile() { return DeadlineYearFile(CurrentYearText()); }
