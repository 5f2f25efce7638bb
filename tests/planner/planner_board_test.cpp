// The selection window and the board: listing the fleet, choosing a vehicle and a year, loading
// and saving the planner file.
#include <QDir>
#include <QFile>
#include <cstdio>

#include "common/archive_lock.h"
#include "common/ui/record_editor.h"
#include "planner_window.h"
#include "support/unprivileged.h"

namespace {

// The line breaks here are LF then CR, while other messages in this file use CR LF. The tests
// compare the whole text, so evening out the order makes them fail.
const QString kEmptyList = QStringLiteral(
    "Attenzione: l'elenco dei veicoli non contiene nessuna voce.\n\r\n\r"
    "Per poter utilizzare il planner delle prenotazioni è necessario registrare almeno un "
    "veicolo nel parco automezzi.");

using PlannerBoardTest = PlannerWindowTest;

// A plain mouse move over `target` (some commands lie beyond the small test screen).
void hover(QWidget* target) {
  // The event is built by hand and sent straight to the widget, so it arrives wherever the widget
  // lies. `sendEvent` returns after the handler has run, so a caller can read the result on its
  // next line.
  QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), target->mapToGlobal(QPointF(3, 3)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &move);
}

// The fleet is stored in the opposite order to the one expected, so the list has to sort it. The
// Panda's plate is three blanks, which counts as no plate and leaves two lines out of three
// vehicles.
TEST_F(PlannerBoardTest, TheListShowsEveryVehicleWithAPlateInTextOrder) {
  addFleet({Vehicle("furgone", "Iveco", "Daily", "FU001"),
            Vehicle("Autovettura", "Fiat", "Panda", "   "),
            Vehicle("autovettura", "Fiat", "Punto", "AU002")});
  openSelection();
  QListWidget* list = vehicleList();
  ASSERT_EQ(list->count(), 2);
  // The vehicle type is padded to 22 characters: 11 letters and 11 blanks here, 7 letters and 15
  // blanks on the next line. The make and model therefore start in the same column.
  EXPECT_TRUE(list->item(0)->text().startsWith("autovettura           Fiat Punto"));
  EXPECT_TRUE(list->item(1)->text().startsWith("furgone               Iveco Daily"));
  EXPECT_TRUE(list->selectedItems().isEmpty());
  EXPECT_EQ(label("frmMenuCamere", "lblTarga"), "");
  EXPECT_TRUE(component<QWidget>("frmMenuCamere", "icoMano")->isHidden());
}

// No fleet is added here, so opening the selection window has to create the archive itself, at
// zero bytes.
TEST_F(PlannerBoardTest, AMissingFleetIsCreatedEmptyAndApriSaysTheListIsEmpty) {
  openSelection();
  EXPECT_EQ(ReadFileBytes(fleetPath()).size(), 0);
  // With nothing to choose, the button shows its message and the selection window stays the one on
  // screen.
  component<QPushButton>("frmMenuCamere", "btnApriFatture")->click();
  EXPECT_EQ(messageTexts(), QStringList{kEmptyList});
  EXPECT_EQ(visibleWindows(), QStringList{"frmMenuCamere"});
}

TEST_F(PlannerBoardTest, AClickAndAnArrowKeyChooseALineAlike) {
  addFleet({Vehicle("Autovettura", "Fiat", "Panda", "AA111"),
            Vehicle("Furgone", "Iveco", "Daily", "bb222")});
  openSelection();
  // Lines count from 0, so this picks the Furgone, which sorts after the Autovettura.
  clickLine(1);
  EXPECT_EQ(label("frmMenuCamere", "lblVeicolo"), "Furgone");
  EXPECT_EQ(label("frmMenuCamere", "lblMarca"), "Iveco");
  EXPECT_EQ(label("frmMenuCamere", "lblModello"), "Daily");
  EXPECT_EQ(label("frmMenuCamere", "lblTarga"), "bb222");
  EXPECT_FALSE(component<QWidget>("frmMenuCamere", "icoMano")->isHidden());

  vehicleList()->setFocus();
  QTest::keyClick(vehicleList(), Qt::Key_Up);
  EXPECT_EQ(label("frmMenuCamere", "lblTarga"), "AA111");
  EXPECT_EQ(label("frmMenuCamere", "lblModello"), "Panda");
}

// A full opening and closing comes first, so that there is an old route and an old choice for the
// next showing to clear.
TEST_F(PlannerBoardTest, ShowingResetsRouteAndChoiceEvenWhenTheFleetCannotBeRead) {
  addFleet({Vehicle("Autovettura", "Fiat", "Panda", "AA111")});
  openBoard("2024");
  closeBoard();
  ASSERT_EQ(label("frmMenuCamere", "lblMemory"), "planning");

  // The fleet becomes unreadable: nothing of the last opening may lead anywhere.
  ASSERT_TRUE(QFile::remove(fleetPath()));
  // A directory under the archive's name makes opening it as a file fail, and unlike removed
  // permissions this also holds for a privileged user.
  ASSERT_TRUE(QDir().mkpath(fleetPath()));
  openSelection();
  EXPECT_EQ(label("frmMenuCamere", "lblMemory"), "avvio");
  EXPECT_EQ(label("frmMenuCamere", "lblTarga"), "");
  EXPECT_EQ(vehicleList()->count(), 0);
  // A fleet that cannot be read ends in the same message as an empty one, because the list holds
  // no lines either way.
  component<QPushButton>("frmMenuCamere", "btnApriFatture")->click();
  EXPECT_EQ(messageTexts(), QStringList{kEmptyList});
  // With the route back at "avvio", leaving the window leads to the main menu and not to a board.
  QTest::mouseClick(component<QWidget>("frmMenuCamere", "imgEsci"), Qt::LeftButton);
  EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"});
}

// The planner file has two stages: opening a year that has none creates it with zero bytes, and
// closing the board writes the full record.
TEST_F(PlannerBoardTest, ApriPreparesTheBoardAndAFirstOpeningCreatesAnEmptyFile) {
  addFleet({Vehicle("Autovettura", "MARCAX", "MOD1", "ab123cd")});
  TfrmPlanning* b = openBoard("2024");
  EXPECT_EQ(visibleWindows(), QStringList{"frmPlanning"});
  EXPECT_EQ(label("frmMenuCamere", "lblFile"), planPath("ab123cd", "2024"));
  EXPECT_EQ(b->windowTitle(), " Movira 4.0 - Planner prenotazioni anno 2024");
  EXPECT_EQ(label("frmPlanning", "txtAnno"), "2024");
  EXPECT_EQ(b->boardText("txtVeicolo"), "Autovettura");
  EXPECT_EQ(b->boardText("txtMarca"), "MARCAX");
  EXPECT_EQ(b->boardText("txtModello"), "MOD1");
  EXPECT_EQ(b->boardText("txtTarga"), "ab123cd");
  EXPECT_EQ(label("frmPlanning", "lblPosizione"), "1");
  EXPECT_EQ(ReadFileBytes(planPath("ab123cd", "2024")).size(), 0);
  // The first slot, the slot of 29 February and the last slot stand for the whole year.
  for (int slot : {1, 60, 366}) EXPECT_FALSE(shownBooked(slot));

  closeBoard();
  EXPECT_TRUE(desktop.messages.isEmpty());
  EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"});
  const QByteArray bytes = ReadFileBytes(planPath("ab123cd", "2024"));
  // The size is the 184 bytes of vehicle data plus 366 days of 51 bytes: 184 + 18666 = 18850.
  ASSERT_EQ(bytes.size(), 18850);
  // Each field is a length byte followed by its text. The literal is split because a hex escape
  // takes every hex digit after it, so "\x0BA..." would swallow the A of the name.
  EXPECT_EQ(bytes.mid(0, 12), QByteArray("\x0B"
                                         "Autovettura"));
  EXPECT_EQ(bytes.mid(51, 7), QByteArray("\x06"
                                         "MARCAX"));
  EXPECT_EQ(bytes.mid(102, 5), QByteArray("\x04"
                                          "MOD1"));
  // The first three fields take 51 bytes each, so the plate starts at 153. It has 31 bytes, up to
  // the first day at 184.
  EXPECT_EQ(bytes.mid(153, 8), QByteArray("\x07"
                                          "ab123cd"));
  // With no day booked, everything after the vehicle data is zero: length bytes and text alike.
  EXPECT_EQ(bytes.mid(184), QByteArray(18850 - 184, '\0'));
}

TEST_F(PlannerBoardTest, APlateThatCannotNameAFileIsRefused) {
  const QString refused = QStringLiteral(
      "Attenzione: la targa del veicolo selezionato non può far parte del nome di un file "
      "(contiene \"/\" o \"\\\" oppure è \".\" o \"..\").\r\n\r\n"
      "Per poter utilizzare il planner delle prenotazioni è necessario correggere la targa nel "
      "parco automezzi.");
  for (const char* plate : {"AB/12", "AB\\12", ".."}) {
    // The fleet of the previous round has to go before a new one is added. In the first round
    // there is no file to remove, and the second condition lets that pass.
    ASSERT_TRUE(QFile::remove(fleetPath()) || !QFile::exists(fleetPath()));
    addFleet({Vehicle("Autovettura", "Fiat", "Panda", plate)});
    desktop.messages.clear();
    openBoard("2024");
    EXPECT_EQ(messageTexts(), QStringList{refused}) << plate;
    EXPECT_EQ(visibleWindows(), QStringList{"frmMenuCamere"}) << plate;
    ArchiveLock::WaitForRemovals();  // the locks of the vehicles' save
    // Directories are listed too, since a plate such as "AB/12" used in a path could leave a
    // folder behind as well as a file.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{kVehicleArchive});
  }
}

TEST_F(PlannerBoardTest, StoredDaysLoadTrimmedAndANewOpeningClearsTheOldVehicle) {
  addFleet({Vehicle("Autovettura", "Fiat", "Panda", "AA111"),
            Vehicle("Furgone", "Iveco", "Daily", "BB222")});
  // Two records are written one after the other. Slot 3 is booked in the second alone, so it would
  // show up if loading went past the first.
  ASSERT_TRUE(
      WriteFileBytes(planPath("AA111", "2023"),
                     PlannerRecord({{1, "  Rossi  "}, {2, "   "}, {60, "Bianchi"}, {366, "Fine"}}) +
                         PlannerRecord({{3, "Secondo"}})));
  openBoard("2023", 0);
  EXPECT_EQ(dayText(1), "Rossi");
  EXPECT_TRUE(shownBooked(1));
  // A stored text of blanks is trimmed to nothing, and the day then counts as free.
  EXPECT_EQ(dayText(2), "");
  EXPECT_FALSE(shownBooked(2));
  EXPECT_EQ(dayText(60), "Bianchi");  // 29 February of a common year still loads
  EXPECT_TRUE(shownBooked(60));
  EXPECT_TRUE(shownBooked(366));
  EXPECT_FALSE(shownBooked(3));  // the second record is not read
  closeBoard();

  // The other vehicle has no file for this year, so whatever still showed in these slots could
  // only come from the vehicle before.
  openBoard("2023", 1);
  for (int slot : {1, 60, 366}) {
    EXPECT_FALSE(shownBooked(slot));
    EXPECT_EQ(dayText(slot), "");
  }
  EXPECT_EQ(board()->boardText("txtTarga"), "BB222");
}

TEST_F(PlannerBoardTest, AFailedLoadLeavesTheBoardUnsaveable) {
  addFleet({Vehicle("Autovettura", "Fiat", "Panda", "AA111")});
  const QString path = planPath("AA111", "2024");
  ASSERT_TRUE(QDir().mkpath(path));  // cannot be opened as a file
  openBoard("2024");
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Error);
  EXPECT_EQ(desktop.messages[0].text, ArchiveAccessError);
  // A successful opening puts "1" in this label. Here it stays empty, which tells a board that
  // never loaded from one that did.
  EXPECT_EQ(label("frmPlanning", "lblPosizione"), "");

  // The stored year becomes readable again while the board shows every day free: closing
  // must not write that empty board over it.
  ASSERT_TRUE(QDir().rmdir(path));
  const QByteArray stored = PlannerRecord({{10, "Gialli"}});
  ASSERT_TRUE(WriteFileBytes(path, stored));
  closeBoard();
  EXPECT_EQ(ReadFileBytes(path), stored);
  // The first message came from the failed load, the second comes from closing without a save.
  ASSERT_EQ(desktop.messages.size(), 2);
  EXPECT_EQ(desktop.messages[1].kind, BoxKind::Error);
  EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"});
}

TEST_F(PlannerBoardTest, AYearThatCanOnlyBeReadIsShownSaidOnceAndNeverWritten) {
  addFleet({Vehicle("Autovettura", "Fiat", "Panda", "AA111"),
            Vehicle("Furgone", "Iveco", "Daily", "BB222")});
  const QString path = planPath("AA111", "2024");
  // The bytes after the record let the last comparison also catch a rewrite that keeps the days
  // but loses the tail.
  const QByteArray stored = PlannerRecord({{10, "Gialli"}, {60, "Bisestile"}}) + "coda";
  ASSERT_TRUE(WriteFileBytes(path, stored));
  ASSERT_TRUE(QDir().mkpath(planPath("BB222", "2025")));  // cannot be opened as a file
  // The user who opens the board owns the file, so that it can become writable meanwhile.
  GiveFolderToUnprivileged(folder.path());
  QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);

  // File permissions do not bind a privileged user, so the steps run under an ordinary one in a
  // child process. What the child changes in memory is lost to the test; what it writes to disk
  // remains.
  EXPECT_TRUE(RunUnprivileged([&] {
    openBoard("2024", 0);
    EXPECT_EQ(dayText(10), "Gialli");
    EXPECT_TRUE(shownBooked(10));
    EXPECT_TRUE(shownBooked(60));
    EXPECT_FALSE(shownBooked(11));
    // The handler is set before the click because the day's dialog is modal: it has to be filled
    // in and closed while the click is still being handled.
    desktop.onModal = [](QDialog& dialog) {
      dialog.findChild<QLineEdit*>("txtPrenotazione")->setText("Rossi");
      dialog.findChild<QPushButton*>("btnChiudi")->click();
    };
    clickDay(11);
    desktop.onModal = nullptr;
    // A read-only year can still be edited on screen; the booking lives on the board alone.
    EXPECT_TRUE(shownBooked(11));

    // Told it cannot be saved, the board is not saved even if the file becomes writable.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    closeBoard();
    EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"});
    // One notice covers opening, booking and closing: neither the edit nor the refused save
    // repeats it.
    EXPECT_EQ(messageTexts(), QStringList{ReadOnlyPlannerNotice});
    EXPECT_EQ(desktop.messages.value(0).kind, BoxKind::Warning);

    // Another year that can be written is saved as ever; the first is said again when reopened.
    openBoard("2024", 1);
    board()->setDay(3, "Neri");
    closeBoard();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther);
    openBoard("2024", 0);
    // Reopening loads the file again, so the booking that was never saved is gone.
    EXPECT_FALSE(shownBooked(11));
    closeBoard();
    // A year that cannot be read at all is still reported on opening and on leaving.
    openBoard("2025", 1);
    closeBoard();
    // The list covers the whole run: one notice for each of the two openings of the read-only
    // year, then two errors for 2025, on opening and on closing.
    EXPECT_EQ(messageTexts(), QStringList({ReadOnlyPlannerNotice, ReadOnlyPlannerNotice,
                                           ArchiveAccessError, ArchiveAccessError}));
    ArchiveLock::WaitForRemovals();
    std::fflush(stdout);  // what failed in a child process
    // Failed expectations in the child are not counted in the parent, so they are passed back
    // through this result.
    return !HasFailure();
  }));
  EXPECT_EQ(ReadFileBytes(path), stored);
  const QByteArray other = ReadFileBytes(planPath("BB222", "2024"));
  ASSERT_EQ(other.size(), 18850);
  // Slot 3 starts at 184 + 2 * 51 = 286, with the length byte 4 before the name.
  EXPECT_EQ(other.mid(DayOffset(3), 5), QByteArray("\x04"
                                                   "Neri"));
}

TEST_F(PlannerBoardTest, AFailedSaveIsReportedAndTheMainMenuStillComesBack) {
  addFleet({Vehicle("Autovettura", "Fiat", "Panda", "AA111")});
  const QString path = planPath("AA111", "2024");
  openBoard("2024");
  board()->setDay(5, "Rossi");
  // The file is swapped for a directory while the board is open. The load has already succeeded,
  // so the one message expected can only come from the save.
  ASSERT_TRUE(QFile::remove(path));
  ASSERT_TRUE(QDir().mkpath(path));
  closeBoard();
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].text, ArchiveAccessError);
  EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"});
}

TEST_F(PlannerBoardTest, ClosingStoresTheBoardAndKeepsWhatFollowsTheRecord) {
  addFleet({Vehicle("Autovettura", "Fiat", "Panda", "AA111")});
  const QString path = planPath("AA111", "2024");
  const QByteArray tail("dati di un'altra applicazione");
  ASSERT_TRUE(WriteFileBytes(path, PlannerRecord({{1, "Vecchio"}}) + tail));
  openBoard("2024");
  board()->setDay(1, "");
  // Ten characters more than a day can hold, to see the text cut to 50.
  board()->setDay(2, QString(60, QLatin1Char('y')));
  closeBoard();
  const QByteArray bytes = ReadFileBytes(path);
  ASSERT_EQ(bytes.size(), 18850 + tail.size());
  EXPECT_EQ(bytes.mid(18850), tail);
  // All 51 bytes must be zero, not just the length byte, so nothing of "Vecchio" is left in the
  // file.
  EXPECT_EQ(bytes.mid(184, 51), QByteArray(51, '\0'));
  // Day 2 starts at 184 + 51 = 235: the length byte 50, then the 50 characters that were kept.
  EXPECT_EQ(bytes.mid(235, 51), char(50) + QByteArray(50, 'y'));
}

TEST_F(PlannerBoardTest, HintsFollowTheMouse) {
  addFleet({Vehicle("Autovettura", "Fiat", "Panda", "AA111")});
  openBoard("2024");
  auto* panInfo = component<QLabel>("frmPlanning", "panInfo");
  EXPECT_EQ(panInfo->text(), "Pronto per archiviare una nuova scheda...");
  // The opening text must survive this move, so it has to come before the loop, whose moves
  // replace it.
  hover(component<QWidget>("frmPlanning", "titGen"));  // month titles leave the strip alone
  EXPECT_EQ(panInfo->text(), "Pronto per archiviare una nuova scheda...");
  const std::pair<const char*, const char*> hints[] = {
      {"cmdIntervallo", "Prenota intervallo di tempo."},
      {"cmdRiepilogo", "Visualizza il riepilogo delle prenotazioni registrate."},
      {"cmdAnteprima", "Visualizza l'anteprima di stampa del planning corrente."},
      {"cmdStampa", "Stampa il planning corrente."},
      {"cmdGuida", "Visualizza la guida in linea."},
      {"cmdEsci", "Esci da questa schermata di lavoro."},
      {"libGen_01", "Fai clic sul numero del giorno per inserire o cancellare una prenotazione."},
  };
  for (const auto& [command, hint] : hints) {
    hover(component<QWidget>("frmPlanning", command));
    EXPECT_EQ(panInfo->text(), hint) << command;
    // Passing over the background empties the strip between commands, so each hint is seen to be
    // set anew and not left from the one before.
    hover(component<QWidget>("frmPlanning", "bkgCamera"));
    EXPECT_EQ(panInfo->text(), "") << command;
  }
}

}  // namespace

namespace {

TEST_F(PlannerBoardTest, ABoardShownWithoutAChosenYearReadsAndWritesNoFile) {
  // Showing the window directly skips the selection window, which is where the year is chosen and
  // the file's path is set.
  window("frmPlanning")->show();
  EXPECT_EQ(label("frmPlanning", "lblPosizione"), "");
  closeBoard();
  // The path here is relative, so this looks in the working directory, which the listing of the
  // test folder would not cover.
  EXPECT_FALSE(QFile::exists("lblFile"));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{});
  // The test does not demand a message. If there are some, each must be the access error.
  for (const RecordedMessage& m : desktop.messages) EXPECT_EQ(m.text, ArchiveAccessError);
}

}  // namespace
