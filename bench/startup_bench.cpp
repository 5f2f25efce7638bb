// Start-up time: the program from process start until its login window has been shown, against
// a Qt Widgets program that shows one empty window. Both run offscreen from a temporary folder,
// several rounds each, taking the median wall time.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
constexpr int kRounds = 10;
constexpr double kGoal = 1.5;

// Wall time of one run in milliseconds, or a negative value when the run failed.
double RunOnce(const QString& program) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("MOVIRA_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::MergedChannels);

  const auto start = std::chrono::steady_clock::now();
  process.start(program, {});
  const bool finished = process.waitForFinished(60000);
  const auto end = std::chrono::steady_clock::now();
  if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    std::fprintf(stderr, "%s did not start and quit cleanly (%s):\n%s\n", qPrintable(program),
                 qPrintable(process.errorString()), process.readAll().constData());
    return -1;
  }
  return std::chrono::duration<double, std::milli>(end - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Copies an executable into `folder` (the program keeps its files beside itself).
QString CopyInto(const QString& executable, const QString& folder, const QString& name) {
  const QString target = folder + QLatin1Char('/') + name;
  if (!QFile::copy(executable, target)) {
    std::fprintf(stderr, "cannot copy %s into %s\n", qPrintable(executable), qPrintable(folder));
    return {};
  }
  return target;
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir folder;
  if (!folder.isValid()) {
    std::fprintf(stderr, "cannot create a temporary folder\n");
    return 1;
  }
  const QString movira =
      CopyInto(QStringLiteral(MOVIRA_EXECUTABLE), folder.path(), QStringLiteral("movira"));
  const QString minimal =
      CopyInto(QStringLiteral(MINIMAL_EXECUTABLE), folder.path(), QStringLiteral("minimal_window"));
  if (movira.isEmpty() || minimal.isEmpty()) return 1;

  // One unmeasured run each warms the file cache; then the two alternate round by round.
  if (RunOnce(movira) < 0 || RunOnce(minimal) < 0) return 1;
  std::vector<double> moviraTimes, minimalTimes;
  for (int round = 0; round < kRounds; ++round) {
    const double a = RunOnce(movira);
    const double b = RunOnce(minimal);
    if (a < 0 || b < 0) return 1;
    moviraTimes.push_back(a);
    minimalTimes.push_back(b);
  }

  const double moviraMedian = Median(moviraTimes);
  const double minimalMedian = Median(minimalTimes);
  const double ratio = moviraMedian / minimalMedian;
  std::printf("start-up, median of %d rounds (offscreen):\n", kRounds);
  std::printf("  movira (login window shown): %8.1f ms\n", moviraMedian);
  std::printf("  one empty window:            %8.1f ms\n", minimalMedian);
  std::printf("  ratio: %.2f (goal: <= %.1f) %s\n", ratio, kGoal,
              ratio <= kGoal ? "met" : "NOT met");
  return 0;
}
