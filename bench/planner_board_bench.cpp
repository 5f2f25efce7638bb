// Showing the planner board of a vehicle whose whole year is booked, from "Apri" until the
// board is on the screen with its days loaded, against showing the customer editor, in the same
// run. Both are module windows shown through the same road; the board also reads its file and
// sets 366 days.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "common/program_folder.h"
#include "common/record.h"
#include "common/record_file.h"
#include "common/runtime_folder.h"
#include "common/ui/desktop.h"
#include "common/ui/windows.h"
#include "planner/planner_year.h"
#include "shell/startup.h"

namespace {
constexpr int kRounds = 200;
constexpr double kGoal = 2.0;
using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Milliseconds from the show until the event loop has painted the window, then it is hidden
// without its close handler (the board would save).
double TimeShow(QWidget* window) {
  const Clock::time_point start = Clock::now();
  window->show();
  QApplication::processEvents();
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  window->hide();
  QApplication::processEvents();
  return ms;
}
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  RuntimeFolderForRun runtime;
  QApplication app(argc, argv);
  PrepareApplication(app);
  QTemporaryDir folder(QDir::currentPath() + QStringLiteral("/bench-planner-XXXXXX"));
  if (!folder.isValid()) return 1;
  SetProgramFolder(folder.path());
  CreateWindowSet();

  const QString path =
      ProgramFolder() + PlannerFileName(QStringLiteral("AB123CD"), QStringLiteral("2024"));
  RecordBuffer record(TPlanningRecord);
  for (int slot = 1; slot <= kDaySlots; ++slot)
    record.setText(DayField(slot), QStringLiteral("Cliente prenotato numero %1").arg(slot));
  {
    RecordFile file(path, TPlanningRecord.size());
    if (!file.open() || !file.write(record.bytes())) return 1;
  }
  QWidget* board = FindModuleWindow(QStringLiteral("frmPlanning"));
  QWidget* customers = FindModuleWindow(QStringLiteral("frmClienti"));
  auto* file = ModuleComponent<QLabel>(QStringLiteral("frmMenuCamere"), QStringLiteral("lblFile"));
  if (!board || !customers || !file) return 1;
  file->setText(path);

  // One unmeasured showing each, then the two alternate.
  TimeShow(board);
  TimeShow(customers);
  std::vector<double> boardMs, customersMs;
  for (int round = 0; round < kRounds; ++round) {
    boardMs.push_back(TimeShow(board));
    customersMs.push_back(TimeShow(customers));
  }
  const double b = Median(boardMs);
  const double c = Median(customersMs);
  const double ratio = b / c;
  std::printf("showing a module window (median of %d rounds)\n", kRounds);
  std::printf("  planner board, every day booked: %8.3f ms\n", b);
  std::printf("  customer editor:                 %8.3f ms\n", c);
  std::printf("  ratio %.2f (goal <= %.1f): %s\n", ratio, kGoal,
              ratio <= kGoal ? "met" : "NOT met");
  DestroyWindowSet();
  return 0;
}
