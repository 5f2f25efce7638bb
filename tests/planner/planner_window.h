/*
 * Drives the planner as a user would: vehicle records go into the archive, the main menu leads to
 * the selection window, and a year and a line chosen there open the board. Day cells are then
 * clicked or read by slot number, which DayCellName turns into a widget name. The program folder,
 * the set of windows and a fixed clock are shared by the helpers of one test. Records must be
 * added before the selection window is used, since clickLine needs the line to exist.
 */
#pragma once
// The planner's windows on a fleet written by the test: the selection window, the board and
// the dialogs it opens.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "common/clock.h"
#include "common/program_folder.h"
#include "common/ui/widgets.h"
#include "fleet/vehicle_record.h"
#include "planner/frm_planning.h"
#include "planner/planner_year.h"
#include "support/archive_records.h"
#include "support/files.h"
#include "support/window_set_fixture.h"

class PlannerWindowTest : public WindowSetTest {
 protected:
  void SetUp() override {
    WindowSetTest::SetUp();
    SetClock([] { return QDateTime(QDate(2026, 3, 15), QTime(9, 30)); });
  }
  // The clock is set through a free function and not held by the fixture, so it is put back here
  // for the tests that follow.
  void TearDown() override {
    SetClock({});
    WindowSetTest::TearDown();
  }

  static QByteArray Vehicle(const char* type, const char* make, const char* model,
                            const char* plate, const char* seats = "5",
                            const char* fuel = "Benzina") {
    return RecordOf(TAutomezzoRecord, {{"Veicolo", type},
                                       {"Marca", make},
                                       {"Modello", model},
                                       {"Targa", plate},
                                       {"Posti", seats},
                                       {"Alimentazione", fuel}});
  }
  void addFleet(std::initializer_list<QByteArray> records) {
    AppendToArchive(fleetPath(), TAutomezzoRecord.size(), records);
  }
  QString fleetPath() const { return folder.file(kVehicleArchive); }
  QString planPath(const QString& plate, const QString& year) const {
    return folder.file(PlannerFileName(plate, year));
  }

  // The selection window, reached through the main menu's planner tile.
  QWidget* openSelection() {
    window("frmAvvio")->show();
    QTest::mouseClick(component<QWidget>("frmAvvio", "imgDisponibilita"), Qt::LeftButton);
    return window("frmMenuCamere");
  }
  QListWidget* vehicleList() { return component<QListWidget>("frmMenuCamere", "lstRecords"); }
  void clickLine(int row) {
    // visualItemRect answers in viewport coordinates, so the click goes to the viewport. `row`
    // must exist, as item() gives null beyond the list.
    QListWidget* list = vehicleList();
    const QRect place = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
  }
  QString label(const char* window, const char* name) {
    auto* l = component<QLabel>(window, name);
    // A missing label reads as empty, so the caller's comparison fails rather than the program
    // crashing.
    return l ? l->text() : QString();
  }
  // The board of the vehicle on line `row` for `year`.
  TfrmPlanning* openBoard(const QString& year, int row = 0) {
    openSelection();
    component<QLineEdit>("frmMenuCamere", "txtAnnoFatture")->setText(year);
    clickLine(row);
    component<QPushButton>("frmMenuCamere", "btnApriFatture")->click();
    return board();
  }
  TfrmPlanning* board() { return window<TfrmPlanning>("frmPlanning"); }
  void closeBoard() {
    QTest::mouseClick(component<QWidget>("frmPlanning", "cmdEsci"), Qt::LeftButton);
  }
  QWidget* day(const char* kind, int slot) {
    return component<QWidget>("frmPlanning", DayCellName(kind, slot));
  }
  // `booked` must tell the day's present state, since it picks which of the two pictures receives
  // the click.
  void clickDay(int slot, bool booked = false) {
    QTest::mouseClick(day(booked ? "occ" : "lib", slot), Qt::LeftButton);
  }
  // Booked exactly when the booked picture shows and the free one does not.
  bool shownBooked(int slot) {
    // isHidden looks at the cell's own flag, so the answer does not depend on the board being
    // visible. Both pictures shown, or neither, fails the expectation.
    const bool occ = !day("occ", slot)->isHidden();
    EXPECT_NE(occ, !day("lib", slot)->isHidden()) << slot;
    return occ;
  }
  QString dayText(int slot) { return label("frmPlanning", DayCellName("mem", slot).toLatin1()); }
  QStringList messageTexts() const {
    QStringList texts;
    for (const RecordedMessage& m : desktop.messages) texts << m.text;
    return texts;
  }
  // A planner file of one record with the given day texts stored as they stand.
  static QByteArray PlannerRecord(std::initializer_list<std::pair<int, QByteArray>> days) {
    QByteArray record(TPlanningRecord.size(), '\0');
    for (const auto& [slot, text] : days) {
      // A day is one length byte followed by its text: "Ab" on slot 2 puts 2 at byte 235 and the
      // letters at 236 and 237. Nothing checks the size, so a text over 50 bytes would run into
      // the next day.
      char* at = record.data() + DayOffset(slot);
      at[0] = char(text.size());
      std::memcpy(at + 1, text.constData(), std::size_t(text.size()));
    }
    return record;
  }
};
