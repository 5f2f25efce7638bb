// One vehicle's year on two desks sharing the program's folder: closing a board stores only the
// days changed on it, onto the planner file as it stands then. The other desk is played by
// changing the file while the board is open.
#include <QDir>

#include "common/archive_lock.h"
#include "common/record_file.h"
#include "common/ui/record_editor.h"
#include "planner_window.h"
#include "support/held_archive.h"
#include "support/small_disk.h"

namespace {

class PlannerSharedTest : public PlannerWindowTest {
 protected:
  void addVehicle() { addFleet({Vehicle("Autovettura", "Fiat", "Panda", "AA111")}); }
  QString path() const { return planPath("AA111", "2024"); }
  // The year as this vehicle's board stores it, with these days booked.
  static QByteArray Year(std::initializer_list<std::pair<int, const char*>> days) {
    RecordBuffer year(TPlanningRecord);
    year.setText(0, "Autovettura");
    year.setText(1, "Fiat");
    year.setText(2, "Panda");
    year.setText(3, "AA111");
    for (const auto& [slot, text] : days) year.setText(DayField(slot), QString::fromUtf8(text));
    return year.bytes();
  }
  // Another desk's board stores the day (an empty text frees it).
  void otherDeskSets(std::initializer_list<std::pair<int, const char*>> days) {
    QByteArray file = ReadFileBytes(path());
    RecordBuffer year(TPlanningRecord);
    year.bytes() = file.left(TPlanningRecord.size());
    for (const auto& [slot, text] : days) year.setText(DayField(slot), QString::fromUtf8(text));
    file.replace(0, TPlanningRecord.size(), year.bytes());
    ASSERT_TRUE(WriteFileBytes(path(), file));
  }
  QString storedDay(int slot) {
    RecordBuffer year(TPlanningRecord);
    year.bytes() = ReadFileBytes(path()).left(TPlanningRecord.size());
    return year.text(DayField(slot));
  }
};

TEST_F(PlannerSharedTest, ABoardThatOnlyLookedWritesNothing) {
  addVehicle();
  ASSERT_TRUE(WriteFileBytes(path(), Year({{3, "Rossi"}}) + "coda"));
  openBoard("2024");
  EXPECT_TRUE(shownBooked(3));
  // Booked and freed again: nothing changed on this board.
  board()->setDay(7, "Verdi");
  board()->setDay(7, "");
  otherDeskSets({{5, "Bianchi"}, {3, ""}});
  const QByteArray before = ReadFileBytes(path());
  closeBoard();
  EXPECT_EQ(ReadFileBytes(path()), before);
  EXPECT_TRUE(desktop.messages.isEmpty());
  EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"});

  openBoard("2024");
  EXPECT_TRUE(shownBooked(5));
  EXPECT_FALSE(shownBooked(3));
}

TEST_F(PlannerSharedTest, TwoDesksBookingDifferentDaysBothKeepThem) {
  addVehicle();
  ASSERT_TRUE(WriteFileBytes(path(), Year({{3, "Rossi"}, {4, "Gialli"}}) + "coda"));
  openBoard("2024");
  board()->setDay(10, "Verdi");
  board()->setDay(3, "");
  otherDeskSets({{11, "Bianchi"}, {4, ""}, {366, "Fine anno"}});
  closeBoard();
  EXPECT_TRUE(desktop.messages.isEmpty());
  const QByteArray after = ReadFileBytes(path());
  EXPECT_EQ(after, Year({{10, "Verdi"}, {11, "Bianchi"}, {366, "Fine anno"}}) + "coda");

  // The desk that closes later keeps what this one stored.
  openBoard("2024");
  board()->setDay(12, "Neri");
  otherDeskSets({{13, "Blu"}});
  closeBoard();
  for (int slot : {10, 11, 12, 13, 366}) EXPECT_NE(storedDay(slot), "") << slot;
}

// "Salva" shows the year as the file holds it after the save, with the days another desk
// booked meanwhile: on a board that changed nothing as on one that changed a day.
TEST_F(PlannerSharedTest, SaveShowsTheYearAsStoredWithWhatAnotherDeskBooked) {
  addVehicle();
  for (const bool changed : {false, true}) {
    SCOPED_TRACE(changed ? "a day changed" : "nothing changed");
    ASSERT_TRUE(WriteFileBytes(path(), Year({{3, "Rossi"}})));
    openBoard("2024");
    if (changed) board()->setDay(7, "Verdi");
    otherDeskSets({{5, "Bianchi"}, {3, ""}});
    const QByteArray before = ReadFileBytes(path());
    board()->cmdSalvaClick();
    EXPECT_TRUE(shownBooked(5));
    EXPECT_EQ(dayText(5), "Bianchi");
    EXPECT_FALSE(shownBooked(3));
    EXPECT_EQ(shownBooked(7), changed);
    if (!changed) {
      EXPECT_EQ(ReadFileBytes(path()), before);
    }
    EXPECT_TRUE(desktop.messages.isEmpty());
    // Closed now, it writes nothing more: the board counts its changes from what it shows.
    const QByteArray saved = ReadFileBytes(path());
    closeBoard();
    EXPECT_EQ(ReadFileBytes(path()), saved);
  }
}

TEST_F(PlannerSharedTest, ADayChangedHereAndOnAnotherDeskIsAskedAbout) {
  const QString question = QStringLiteral(
      "Attenzione: mentre questo planner era aperto, un'altra postazione ha modificato le "
      "prenotazioni del 5 gennaio e del 6 gennaio, cambiate anche qui.\r\n\r\n"
      "Si vogliono registrare quelle di questo planner al posto di quelle dell'altra "
      "postazione? Rispondendo No saranno mantenute quelle dell'altra postazione.");
  const struct {
    BoxAnswer answer;
    const char* fifth;  // the days asked about, as stored afterwards
    const char* sixth;
  } cases[] = {
      {BoxAnswer::Yes, "Verdi", ""},
      {BoxAnswer::No, "Bianchi", "Blu"},
  };
  addVehicle();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fifth);
    ASSERT_TRUE(WriteFileBytes(path(), Year({{5, "Rossi"}, {6, "Gialli"}})));
    openBoard("2024");
    board()->setDay(5, "Verdi");
    board()->setDay(6, "");
    board()->setDay(8, "Neri");
    board()->setDay(9, "Uguale");
    // The same change on both desks is no clash.
    otherDeskSets({{5, "Bianchi"}, {6, "Blu"}, {9, "Uguale"}, {20, "Altro"}});
    desktop.messages.clear();
    desktop.answers = {c.answer};
    closeBoard();
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].kind, BoxKind::Confirm);
    EXPECT_EQ(desktop.messages[0].text, question);
    EXPECT_EQ(PlannerClashQuestion({5, 6}), question);
    EXPECT_EQ(ReadFileBytes(path()),
              Year({{5, c.fifth}, {6, c.sixth}, {8, "Neri"}, {9, "Uguale"}, {20, "Altro"}}));
    // The board shows the year as stored.
    EXPECT_EQ(dayText(5), c.fifth);
    EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"});
  }
}

TEST(PlannerClashTest, TheQuestionNamesTheDays) {
  EXPECT_EQ(PlannerClashQuestion({32}),
            "Attenzione: mentre questo planner era aperto, un'altra postazione ha modificato la "
            "prenotazione del 1 febbraio, cambiata anche qui.\r\n\r\nSi vuole registrare quella di "
            "questo planner al posto di quella dell'altra postazione? Rispondendo No sarà "
            "mantenuta quella dell'altra postazione.");
  const struct {
    std::vector<int> days;
    const char* text;
  } cases[] = {
      {{5}, "del 5 gennaio"},
      {{5, 6}, "del 5 gennaio e del 6 gennaio"},
      {{61, 62, 63, 64, 99}, "dal 1 al 4 marzo e del 8 aprile"},
      {{5, 30, 31, 32, 33, 366}, "del 5 gennaio, dal 30 gennaio al 2 febbraio e del 31 dicembre"},
      {{59, 60, 61}, "dal 28 febbraio al 1 marzo"},
  };
  for (const auto& c : cases) EXPECT_EQ(PlannerDaysText(c.days), c.text) << c.text;
}

// Each question decides the days it named; a day another desk changes meanwhile is asked anew.
TEST(PlannerClashTest, NothingIsWrittenWhileADayIsUndecided) {
  TempProgramFolder folder;
  const QString path = folder.file(PlannerFileName("AA111", "2024"));
  RecordBuffer record(TPlanningRecord);
  record.setText(DayField(5), "Bianchi");
  record.setText(DayField(6), "Blu");
  ASSERT_TRUE(WriteFileBytes(path, record.bytes()));
  PlannerYear read;
  read.days[4] = "Rossi";
  PlannerYear board = read;
  board.days[4] = "Verdi";
  board.days[5] = "Neri";
  board.days[6] = "Viola";

  PlannerSave save = SavePlannerChanges(path, read, board, {});
  EXPECT_EQ(save.status, PlannerSave::Clashes);
  EXPECT_EQ(save.clashes, (std::vector<int>{5, 6}));
  EXPECT_EQ(ReadFileBytes(path), record.bytes());
  save = SavePlannerChanges(path, read, board, {{5, true}});
  EXPECT_EQ(save.status, PlannerSave::Clashes);
  EXPECT_EQ(save.clashes, std::vector<int>{6});
  EXPECT_EQ(ReadFileBytes(path), record.bytes());

  save = SavePlannerChanges(path, read, board, {{5, true}, {6, false}});
  EXPECT_EQ(save.status, PlannerSave::Saved);
  EXPECT_TRUE(save.clashes.empty());
  record.setText(DayField(5), "Verdi");
  record.setText(DayField(7), "Viola");
  EXPECT_EQ(ReadFileBytes(path), record.bytes());
  EXPECT_EQ(save.stored.days[4], "Verdi");
  EXPECT_EQ(save.stored.days[5], "Blu");
}

// The record is read again under the lock; when that or the write fails, the user is told and
// the stored year stays as it was.
TEST_F(PlannerSharedTest, AFailingDiskIsReportedAndTheStoredYearStays) {
  addVehicle();
  const QByteArray stored = Year({{10, "Rossi"}});
  ASSERT_TRUE(WriteFileBytes(path(), stored));
  openBoard("2024");
  board()->setDay(11, "Verdi");
  RecordFile::SetReadFaultForTests(DayOffset(10));
  closeBoard();
  RecordFile::SetReadFaultForTests(-1);
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Error);
  EXPECT_EQ(desktop.messages[0].text, ArchiveAccessError);
  EXPECT_EQ(ReadFileBytes(path()), stored);
  EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"});
}

// Another desk holds the year's file past the wait as the board closes: the pointer shows busy
// while the board waits, the user is told that the archive is in use, and the board stays open
// with its bookings; closing it once that desk is done stores them. A year whose file is still
// to be made is told the same on opening and on leaving, and is not made.
TEST_F(PlannerSharedTest, ABoardHeldOffByAnotherDeskStaysOpenUntilItIsStored) {
  addVehicle();
  const QByteArray stored = Year({{10, "Rossi"}});
  ASSERT_TRUE(WriteFileBytes(path(), stored));
  openBoard("2024");
  board()->setDay(11, "Verdi");
  {
    HeldByAnotherDesk other(path());
    closeBoard();
    other.expectToldInUse(desktop.messages, BoxKind::Error);
    EXPECT_EQ(ReadFileBytes(path()), stored);
    EXPECT_EQ(visibleWindows(), QStringList{"frmPlanning"});
    EXPECT_TRUE(shownBooked(11));

    other.release();
    desktop.messages.clear();
    closeBoard();
  }
  EXPECT_TRUE(desktop.messages.isEmpty()) << messageTexts().join(" | ").toStdString();
  EXPECT_EQ(ReadFileBytes(path()), Year({{10, "Rossi"}, {11, "Verdi"}}));
  EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"});

  const QString unmade = planPath("AA111", "2025");
  HeldByAnotherDesk other(unmade);
  desktop.messages.clear();
  openBoard("2025");
  closeBoard();
  EXPECT_EQ(messageTexts(), QStringList({ArchiveBusyError, ArchiveBusyError}));
  EXPECT_EQ(other.waits, 1);
  EXPECT_TRUE(other.faults.isEmpty()) << other.faults.join(" | ").toStdString();
  EXPECT_FALSE(QFile::exists(unmade));
  EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"});
}

TEST_F(PlannerSharedTest, OnAFullDiskAChangeIsReportedAndABoardThatOnlyLookedSaysNothing) {
  const QString programFolder = QDir(folder.path()).absolutePath();
  QString failure;
  const SmallDiskResult result = RunOnSmallDisk(
      programFolder, 256,
      [&](QString& found) {
        addVehicle();
        const QByteArray stored = Year({{10, "Rossi"}});
        if (!WriteFileBytes(path(), stored)) found += "no planner file; ";
        openBoard("2024");
        board()->setDay(11, "Verdi");
        FillDisk(programFolder);
        closeBoard();
        if (messageTexts() != QStringList{ArchiveAccessError})
          found += "told: " + messageTexts().join(" | ") + "; ";
        desktop.messages.clear();
        openBoard("2024");
        closeBoard();
        if (!desktop.messages.isEmpty()) found += "told on looking: " + messageTexts().join(" | ");
        if (ReadFileBytes(path()) != stored) found += "the stored year changed; ";
        ArchiveLock::WaitForRemovals();
      },
      &failure);
  if (result == SmallDiskResult::Unavailable) GTEST_SKIP() << "this machine cannot mount a tmpfs";
  EXPECT_EQ(result, SmallDiskResult::Passed) << failure.toStdString();
}

}  // namespace
