#pragma once
// The vehicle finder and the list of available vehicles as the fleet editor and the other
// callers open them, over vehicles written straight into the fleet archive.
#include <functional>

#include "fleet/frm_disponibili.h"
#include "fleet/frm_trova_flotta.h"
#include "fleet/vehicle_list_line.h"
#include "fleet/vehicle_record.h"
#include "fleet_window.h"
#include "support/archive_records.h"
#include "support/result_list_driver.h"

inline QByteArray VehicleRecord(RecordFields fields) { return RecordOf(TAutomezzoRecord, fields); }

inline QString VehicleLineOf(const QByteArray& record) {
  return ListLine(TAutomezzoRecord, VehicleListLine())(record.constData());
}

// The row of the first line that starts with `start`; -1 for none.
inline int RowStartingWith(ResultListWindow& w, const QString& start) {
  const QStringList lines = Lines(w);
  for (int row = 0; row < lines.size(); ++row)
    if (lines[row].startsWith(start)) return row;
  return -1;
}

class VehicleListTest : public FleetWindowTest {
 protected:
  void appendVehicles(std::initializer_list<QByteArray> records) {
    AppendToArchive(archivePath(), kRecordSize, records);
  }
  // Opens the finder as a caller with `tag` does; `act` drives it while it is shown.
  void runFinder(const QString& tag, const std::function<void(TfrmTrovaFlotta&)>& act) {
    WhileShown<TfrmTrovaFlotta>(desktop, act);
    ShowWithCallerTag<TfrmTrovaFlotta>(w, tag);
    desktop.onModal = nullptr;
  }
  // Opens the list of available vehicles with the editor's command.
  void runAvailable(const std::function<void(TfrmDisponibili&)>& act) {
    WhileShown<TfrmDisponibili>(desktop, act);
    click("cmdDisponibili");
    desktop.onModal = nullptr;
  }
  // Searches the whole fleet and double-clicks the first line that starts with `start`.
  void pickLine(const QString& tag, const QString& start) {
    runFinder(tag, [&](TfrmTrovaFlotta& f) {
      Search(f);
      const int row = RowStartingWith(f, start);
      ASSERT_GE(row, 0) << start.toStdString() << " in " << Lines(f).join("|").toStdString();
      DoubleClick(f, row);
      EXPECT_FALSE(f.isVisible());
    });
  }
};
