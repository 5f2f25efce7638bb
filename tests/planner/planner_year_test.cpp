// The planner's year without windows: the fixed calendar, the planner file of one record and
// the interval rule.
#include "planner/planner_year.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/record_file.h"
#include "common/text.h"
#include "fleet/vehicle_record.h"
#include "planner/frm_menu_camere.h"
#include "support/archive_records.h"
#include "support/fake_desktop.h"
#include "support/files.h"
#include "support/unprivileged.h"

namespace {

// One day seen through every mapping: its slot, the byte where its field starts in the record, its
// tag, its cell name and its texts. `dateText` ends at the slash, without a year.
struct CalendarCase {
  int slot;
  int offset;
  const char* tag;
  const char* mem;
  const char* title;
  const char* dateText;
};

TEST(PlannerCalendar, SlotsMapToOffsetsTagsNamesAndTitles) {
  // Each day field takes 51 bytes and the first starts at 184, so slot 60 starts at 184 + 51 * 59
  // = 3193. Slot 61 is 1 March in every year, because slot 60 belongs to 29 February even when the
  // year lacks it.
  const CalendarCase cases[] = {
      {1, 184, "gen_01", "memGen_01", "Prenotazione del 1 gennaio ", "01/01/"},
      {59, 3142, "feb_28", "memFeb_28", "Prenotazione del 28 febbraio ", "28/02/"},
      {60, 3193, "feb_29", "memFeb_29", "Prenotazione del 29 febbraio ", "29/02/"},
      {61, 3244, "mar_01", "memMar_01", "Prenotazione del 1 marzo ", "01/03/"},
      {179, 184 + 51 * 178, "giu_27", "memGiu_27", "Prenotazione del 27 giugno ", "27/06/"},
      {245, 12628, "set_01", "memSet_01", "Prenotazione del 1 settembre ", "01/09/"},
      {366, 18799, "dic_31", "memDic_31", "Prenotazione del 31 dicembre ", "31/12/"},
  };
  for (const CalendarCase& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(DayOffset(c.slot), c.offset);
    EXPECT_EQ(DayTag(c.slot), c.tag);
    EXPECT_EQ(SlotOfTag(c.tag), c.slot);
    EXPECT_EQ(DayCellName("mem", c.slot), c.mem);
    EXPECT_EQ(DayTitle(c.slot), c.title);
    EXPECT_EQ(DayDateText(c.slot), c.dateText);
  }
  // 184 bytes before the days plus 366 * 51 for them.
  EXPECT_EQ(TPlanningRecord.size(), 18850);
  // The two cells lie two days and ten months apart, which gives 26 across for a day and 40 down
  // for a month.
  EXPECT_EQ(DayCellPosition(60), QPoint(894, 192));
  EXPECT_EQ(DayCellPosition(366), QPoint(946, 592));
  // 0 means no such day; it cannot be mistaken for a slot, as they start at 1.
  EXPECT_EQ(SlotOf(2, 30), 0);
  EXPECT_EQ(SlotOf(4, 31), 0);
}

TEST(PlannerCalendar, EveryDayHasItsOwnTagAndTagsMatchExactly) {
  QSet<QString> tags;
  for (int slot = 1; slot <= kDaySlots; ++slot) {
    const CalendarDay d = DayOfSlot(slot);
    EXPECT_EQ(SlotOf(d.month, d.day), slot);
    tags.insert(DayTag(slot));
  }
  // A set drops duplicates, so the full count proves that no two slots share a tag.
  EXPECT_EQ(tags.size(), kDaySlots);
  // Another case, a leading blank, a day without its zero, a day that does not exist and an empty
  // tag are all refused.
  for (const char* other : {"Gen_01", " gen_01", "gen_1", "feb_30", ""})
    EXPECT_EQ(SlotOfTag(QString::fromLatin1(other)), 0) << other;
}

// The bounds and the year as text, with the slots expected in ascending order.
struct IntervalCase {
  const char* first;
  const char* last;
  const char* year;
  std::vector<int> marked;
};

TEST(PlannerCalendar, IntervalMarksTheDaysBetweenBothBoundsIncluded) {
  // The common year leaves out slot 60 without renumbering, so it has 365 entries and still ends
  // at 366.
  std::vector<int> wholeLeap(366), wholeCommon;
  for (int s = 1; s <= 366; ++s) wholeLeap[std::size_t(s - 1)] = s;
  for (int s = 1; s <= 366; ++s)
    if (s != 60) wholeCommon.push_back(s);
  // 10 March is 31 + 29 + 10 = 70 in leap and common years alike. An interval across the end of
  // February includes 60 in 2024 and 2000 but skips it in 2023 and in 2100, which is divisible by
  // 100 and not by 400.
  const IntervalCase cases[] = {
      {"10/03/2024", "12/03/2024", "2024", {70, 71, 72}},
      {"05/05/2023", "05/05/2023", "2023", {126}},
      {"28/02/2024", "01/03/2024", "2024", {59, 60, 61}},
      {"28/02/2000", "01/03/2000", "2000", {59, 60, 61}},
      {"28/02/2023", "01/03/2023", "2023", {59, 61}},
      {"28/02/2100", "01/03/2100", "2100", {59, 61}},
      {"29/02/2024", "29/02/2024", "2024", {60}},
      {"01/01/2024", "31/12/2024", "2024", wholeLeap},
      {"01/01/2023", "31/12/2023", "2023", wholeCommon},
  };
  for (const IntervalCase& c : cases) {
    SCOPED_TRACE(c.first);
    EXPECT_EQ(IntervalSlots(ReadDate(c.first), ReadDate(c.last), c.year), c.marked);
  }
}

TEST(PlannerCalendar, SummaryLinesHaveAFifteenCharacterDateColumn) {
  // "03 marzo" has 8 characters and gets 7 blanks; "01 settembre" below has 12 and gets 3. Blanks
  // around the text are dropped.
  EXPECT_EQ(SummaryLine(63, "  Rossi  "), "03 marzo       Rossi");
  EXPECT_EQ(SummaryLine(1, "A"), "01 gennaio     A");
  EXPECT_EQ(SummaryLine(60, "A"), "29 febbraio    A");
  EXPECT_EQ(SummaryLine(245, "A"), "01 settembre   A");
  EXPECT_EQ(SummaryLine(366, "A"), "31 dicembre    A");
}

TEST(PlannerVehicleLineTest, ColumnsOfFixedWidthThenTheFuelWhole) {
  const QByteArray record = RecordOf(TAutomezzoRecord, {{"Veicolo", "Autovettura"},
                                                        {"Marca", "MARCAX"},
                                                        {"Modello", "MOD1"},
                                                        {"Targa", "AB123CD"},
                                                        {"Posti", "5"},
                                                        {"Alimentazione", "Benzina"}});
  const QString line = PlannerVehicleLine(record.constData());
  EXPECT_EQ(line,
            "Autovettura           MARCAX MOD1                     Targa: AB123CD         "
            "Posti: 5             Alim. Benzina");
  // Type 20 and make with model 30, each followed by two blanks, make 54. "Targa: " with 14 and
  // two blanks brings it to 77, the seats part to 98, and "Alim. Benzina" to 111.
  EXPECT_EQ(line.size(), 111);

  // Values too long for their column are cut: the type at 20 characters, make and model together
  // at 30, the plate at 14. Seats and fuel are not set, so their titles stand with nothing after
  // them.
  const QByteArray longer = RecordOf(TAutomezzoRecord, {{"Veicolo", "Autocarro pesante con gru"},
                                                        {"Marca", "Costruttore Lungo"},
                                                        {"Modello", "Modello Lunghissimo"},
                                                        {"Targa", "XY123456789012345"}});
  EXPECT_EQ(PlannerVehicleLine(longer.constData()),
            "Autocarro pesante co  Costruttore Lungo Modello Lung  Targa: XY123456789012  "
            "Posti:               Alim. ");
}

// Works on one planner file in a temporary folder. `buffer` is handed to both load and save, as
// one record area reused between files, while `days` holds the texts with slot n at index n - 1.
class PlannerFileTest : public ::testing::Test {
 protected:
  QString path() const { return folder.file("Prenotazioni veicolo targa AB123CD anno 2024.pln"); }
  QByteArray recordWith(int slot, const QString& text) {
    RecordBuffer record(TPlanningRecord);
    record.setText(DayField(slot), text);
    return record.bytes();
  }
  PlannerDays days{};
  RecordBuffer buffer{TPlanningRecord};
  TempProgramFolder folder;
};

TEST_F(PlannerFileTest, ANewFileIsCreatedEmptyAndTheSaveWritesOneRecord) {
  // Loading a path that does not exist creates the file with no bytes and reports that there is no
  // record.
  EXPECT_EQ(LoadPlanner(path(), buffer, days).status, PlannerLoad::NoRecord);
  EXPECT_EQ(ReadFileBytes(path()).size(), 0);

  days[0] = QStringLiteral("  Rossi  ");
  days[59] = QStringLiteral("Bianchi");
  // Ten characters more than a day field holds; the save keeps the first 50.
  days[365] = QString(60, QLatin1Char('x'));
  ASSERT_TRUE(SavePlanner(path(), buffer, {"Autovettura", "MARCAX", "MOD1", "ab123cd"}, days));
  const QByteArray bytes = ReadFileBytes(path());
  ASSERT_EQ(bytes.size(), 18850);
  // The length byte is a literal of its own because a hex escape takes in every hex digit after
  // it, and "A" is one.
  EXPECT_EQ(bytes.mid(0, 12), QByteArray("\x0B"
                                         "Autovettura"));
  // Each of the first three fields takes 51 bytes, so the plate starts at 153. Its letters are
  // stored in the case given.
  EXPECT_EQ(bytes.mid(153, 8), QByteArray("\x07"
                                          "ab123cd"));
  EXPECT_EQ(bytes.mid(184, 6), QByteArray("\x05"
                                          "Rossi"));
  EXPECT_EQ(bytes.mid(3193, 8), QByteArray("\x07"
                                           "Bianchi"));
  EXPECT_EQ(quint8(bytes[18799]), 50);
  EXPECT_EQ(bytes.mid(18800), QByteArray(50, 'x'));
  EXPECT_EQ(bytes.mid(235, 51), QByteArray(51, '\0'));  // 2 January: free, length 0

  PlannerDays back{};
  ASSERT_EQ(LoadPlanner(path(), buffer, back).status, PlannerLoad::Loaded);
  EXPECT_EQ(back[0], "Rossi");
  EXPECT_EQ(back[59], "Bianchi");
  EXPECT_EQ(back[1], "");
}

TEST_F(PlannerFileTest, AShortFileLoadsFreeAndBecomesOneRecord) {
  // One byte less than a record.
  ASSERT_TRUE(WriteFileBytes(path(), QByteArray(18849, 'z')));
  EXPECT_EQ(LoadPlanner(path(), buffer, days).status, PlannerLoad::NoRecord);
  // The load must leave the short file as it found it; the save then replaces it with a full
  // record, all zeros here because vehicle and days are empty.
  EXPECT_EQ(ReadFileBytes(path()).size(), 18849);
  ASSERT_TRUE(SavePlanner(path(), buffer, {}, days));
  const QByteArray bytes = ReadFileBytes(path());
  EXPECT_EQ(bytes, QByteArray(18850, '\0'));
}

TEST_F(PlannerFileTest, OnlyTheFirstRecordIsReadAndRewrittenAndWhatFollowsIsKept) {
  // A second whole record and four loose bytes, which the save must carry over untouched.
  const QByteArray tail = recordWith(1, "Altro") + QByteArray("coda");
  ASSERT_TRUE(WriteFileBytes(path(), recordWith(2, "  Verdi  ") + tail));
  ASSERT_EQ(LoadPlanner(path(), buffer, days).status, PlannerLoad::Loaded);
  EXPECT_EQ(days[0], "");
  EXPECT_EQ(days[1], "Verdi");

  // Clearing the text frees the day, so its 51 bytes must go back to zero.
  days[1].clear();
  ASSERT_TRUE(SavePlanner(path(), buffer, {"Furgone", "", "", "P1"}, days));
  const QByteArray bytes = ReadFileBytes(path());
  ASSERT_EQ(bytes.size(), 18850 + tail.size());
  EXPECT_EQ(bytes.mid(18850), tail);
  EXPECT_EQ(bytes.mid(DayOffset(2), 51), QByteArray(51, '\0'));
}

TEST_F(PlannerFileTest, BytesAfterEachStoredTextAreZero) {
  // A record full of stale bytes, as another vehicle's load leaves the buffer.
  QByteArray stale(18850, 'q');
  // Gives the first field a valid length of 50. The other length bytes stay at 'q', which is 113
  // and more than a field holds, and the load must still succeed.
  stale[0] = char(50);
  ASSERT_TRUE(WriteFileBytes(path(), stale));
  ASSERT_EQ(LoadPlanner(path(), buffer, days).status, PlannerLoad::Loaded);
  days.fill(QString());
  days[0] = QStringLiteral("Neri");
  ASSERT_TRUE(SavePlanner(path(), buffer, {"Auto", "M", "N", "T1"}, days));
  const QByteArray bytes = ReadFileBytes(path());
  // One length byte, 4 letters and 46 zeros fill the 51 bytes; any 'q' left behind the text would
  // show here.
  EXPECT_EQ(bytes.mid(0, 51), QByteArray("\x04"
                                         "Auto") +
                                  QByteArray(46, '\0'));
  // The plate field is shorter, 31 bytes in all, and ends where the first day begins at 184.
  EXPECT_EQ(bytes.mid(153, 31), QByteArray("\x02"
                                           "T1") +
                                    QByteArray(28, '\0'));
  EXPECT_EQ(bytes.mid(184, 51), QByteArray("\x04"
                                           "Neri") +
                                    QByteArray(46, '\0'));
  EXPECT_EQ(bytes.mid(235), QByteArray(18850 - 235, '\0'));
}

TEST_F(PlannerFileTest, APathThatCannotBeOpenedFailsAndWritesNothing) {
  ASSERT_TRUE(QDir().mkpath(path()));  // a folder where the file should be
  EXPECT_EQ(LoadPlanner(path(), buffer, days).status, PlannerLoad::Failed);
  EXPECT_FALSE(SavePlanner(path(), buffer, {}, days));
  // The slash in the plate makes "Prenotazioni veicolo targa A" a folder, which does not exist,
  // and the load must not create it.
  const QString nested = folder.file("Prenotazioni veicolo targa A/B anno 2024.pln");
  EXPECT_EQ(LoadPlanner(nested, buffer, days).status, PlannerLoad::Failed);
  EXPECT_FALSE(QFile::exists(nested));
}

TEST_F(PlannerFileTest, AFileThatCannotBeWrittenIsStillReadAndNeverChanged) {
  // `stored` is written before `mode` is applied, and `status` and `readOnly` are what the load
  // must report. A null `tenthDay` skips the check of the text.
  struct Case {
    const char* what;
    QByteArray stored;
    QFile::Permissions mode;
    PlannerLoad status;
    bool readOnly;
    const char* tenthDay;  // as loaded, when the record is read
  };
  const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
  const Case cases[] = {
      {"read-only record", recordWith(10, "  Gialli ") + "coda", readable, PlannerLoad::Loaded,
       true, "Gialli"},
      {"read-only short file", QByteArray(18849, 'z'), readable, PlannerLoad::NoRecord, true,
       nullptr},
      {"unreadable file", recordWith(10, "Gialli"), {}, PlannerLoad::Failed, false, nullptr},
  };
  // The calls below run without the test's own privileges, so the folder must first be open to
  // other users.
  OpenFolderToEveryone(folder.path());
  for (const Case& c : cases) {
    // The previous case may have left the file without write permission; it is given back before
    // the file is removed.
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(path());
    ASSERT_TRUE(WriteFileBytes(path(), c.stored)) << c.what;
    QFile::setPermissions(path(), c.mode);
    // Old texts in `days` make sure that "Gialli" can come from nowhere but the load.
    days.fill(QStringLiteral("vecchio"));
    // File permissions may not bind a privileged user, so load and save run as an ordinary one.
    // The save must fail in all three cases, also where the load succeeded.
    EXPECT_TRUE(RunUnprivileged([&] {
      const PlannerLoadResult load = LoadPlanner(path(), buffer, days);
      return load.status == c.status && load.readOnly == c.readOnly &&
             (!c.tenthDay || days[9] == QString::fromLatin1(c.tenthDay)) &&
             !SavePlanner(path(), buffer, {}, days);
    })) << c.what;
    // The unreadable file has to be made readable again before its bytes can be compared.
    QFile::setPermissions(path(), readable);
    EXPECT_EQ(ReadFileBytes(path()), c.stored) << c.what;
    // The refused save must not leave a second file behind in the folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QFileInfo(path()).fileName()})
        << c.what;
  }
}

TEST(PlainFileName, RefusesFolderPartsAndDotNames) {
  // "..x" passes because dots are refused just when they are the whole name.
  for (const char* name : {"AB123CD", "ab 12", "..x", "A.B"})
    EXPECT_TRUE(IsPlainFileName(name)) << name;
  // The backslash is refused like the slash, on any platform.
  for (const char* name : {"", "A/B", "A\\B", ".", ".."})
    EXPECT_FALSE(IsPlainFileName(name)) << name;
}

}  // namespace
