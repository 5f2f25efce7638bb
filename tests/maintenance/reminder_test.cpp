// The reminder of imminent deadlines: each showing of the schedule reads the current year's
// file and sets the banner, the "OK" button and the sound; a damaged record ends the check and
// leaves them as they were.
#include <QFile>

#include "deadline_window.h"

namespace {

// Sets only the date, the notice and the done flag; the other fields are not given, so these
// records suit the reminder check rather than loading into the card.
QByteArray Due(const char* date, const char* notice, const char* done = "No") {
  return DeadlineRecord({{"Data", date}, {"Avviso", notice}, {"Effettuata", done}});
}

class ReminderTest : public DeadlineWindowTest {
 protected:
  bool announced() { return part("imgPresenti")->isVisible(); }
  // One flag decides all three parts: the two images exclude each other, and the button is enabled
  // only together with the first.
  void expectState(bool imminent) {
    EXPECT_EQ(part("imgPresenti")->isVisible(), imminent);
    EXPECT_EQ(part("imgAssenti")->isVisible(), !imminent);
    EXPECT_EQ(part<QPushButton>("btnOK")->isEnabled(), imminent);
  }
  QString sound() const { return folder.file("Avviso.mp3"); }
};

// The showing done by the fixture's SetUp has already run the check, so the test only looks at its
// result.
TEST_F(ReminderTest, WithoutAFileForTheYearTheFileIsMadeAndNothingIsAnnounced) {
  EXPECT_TRUE(QFile::exists(folder.file("2026.sca")));
  EXPECT_EQ(archive().size(), 0);
  expectState(false);
  EXPECT_TRUE(desktop.sounds.isEmpty());
  EXPECT_TRUE(desktop.messages.isEmpty());
}

struct ShowingCase {
  const char* name;
  std::initializer_list<QByteArray> records;
  bool imminent;
};

// Today counts as day 0, so 25 March is 10 days away and needs a notice of at least 10. The done
// flag does not silence the reminder. In the last case, the record due in 2 days counts although
// the one after it is not due.
TEST_F(ReminderTest, EachShowingSetsBannerButtonAndSoundFromTheDeadlinesDue) {
  // Today is 15 March 2026.
  const ShowingCase cases[] = {
      {"today, no notice", {Due("15/03/2026", "0")}, true},
      {"yesterday", {Due("14/03/2026", "30")}, false},
      {"tomorrow, one day", {Due("16/03/2026", "1")}, true},
      {"tomorrow, no notice", {Due("16/03/2026", "0")}, false},
      {"ten days, ten", {Due("25/03/2026", "10")}, true},
      {"ten days, nine", {Due("25/03/2026", "9")}, false},
      {"done already", {Due("20/03/2026", "7", "Sì")}, true},
      {"one of three",
       {Due("01/01/2026", "5"), Due("17/03/2026", "2"), Due("01/12/2026", "5")},
       true},
  };
  for (const ShowingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The file is emptied and the recorded sounds are cleared, so each case sees only its own
    // records and its own showing.
    QFile::resize(archivePath(), 0);
    appendDeadlines(c.records);
    desktop.sounds.clear();
    showAgain();
    expectState(c.imminent);
    EXPECT_EQ(desktop.sounds, c.imminent ? QStringList{sound()} : QStringList{});
  }
}

TEST_F(ReminderTest, OnlyTheCurrentYearsFileIsRead) {
  // 10 January 2027 is 301 days away, within the notice of 365, so this record would raise the
  // banner if its file were read.
  AppendToArchive(folder.file("2027.sca"), kDeadlineSize, {Due("10/01/2027", "365")});
  appendDeadlines({Due("31/12/2026", "1")});
  showAgain();
  expectState(false);
  openYear("2027");
  click("cmdEsci");
  // Choosing another year repeats no check.
  EXPECT_TRUE(desktop.sounds.isEmpty());
}

TEST_F(ReminderTest, ADamagedRecordEndsTheCheckAndTheStateOfTheLastShowingStays) {
  appendDeadlines({Due("15/03/2026", "3")});
  showAgain();
  expectState(true);
  // A later record whose notice is not a number: the banner stays as the last showing set it.
  QFile::resize(archivePath(), 0);
  // The first record is readable and not due, so a check that ran to its end on it alone would
  // switch the banner off. The unreadable notice "tre" ends the check before anything is set, with
  // neither sound nor message.
  appendDeadlines({Due("01/01/2026", "1"), Due("16/03/2026", "tre")});
  desktop.sounds.clear();
  showAgain();
  expectState(true);
  EXPECT_TRUE(desktop.sounds.isEmpty());
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(ReminderTest, ClosingTheScheduleStopsTheSoundItStarted) {
  click("imgEsci");
  // The first showing found an empty archive and started no sound, so closing has nothing to stop.
  EXPECT_EQ(desktop.soundStops, 0);
  appendDeadlines({Due("15/03/2026", "0")});
  showAgain();
  ASSERT_EQ(desktop.sounds.size(), 1);
  click("imgEsci");
  EXPECT_EQ(desktop.soundStops, 1);
  EXPECT_TRUE(window("frmAvvio")->isVisible());
}

TEST_F(ReminderTest, OKOpensTheImminentListAndTheCalendarButtonsTheirViews) {
  // A deadline due today is needed because "btnOK" is enabled only while something is imminent.
  appendDeadlines({Due("15/03/2026", "0")});
  showAgain();
  click("btnOK");
  click("btnGiorno");
  click("btnMese");
  EXPECT_EQ(desktop.modalWindows,
            (QStringList{"frmExpImminenti", "frmExpGiornaliere", "frmExpMensili"}));
}

}  // namespace
