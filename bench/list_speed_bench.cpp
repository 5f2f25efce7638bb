// The customer archive at 10,000, 100,000 and 300,000 records, grown one record at a time as the
// program grows it: the search that lists every record and a selective one against a plain
// read of the same file; the pick, from the double click on a line of the real finder until the
// editor shows the record; the export (grid shown and file written) against writing the same
// bytes; the peak memory of the export and of the editor with the whole list shown. Each
// measure runs in a child process of its own, so that its peak memory is its own.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "common/criteria_search.h"
#include "common/program_folder.h"
#include "common/record.h"
#include "common/record_file.h"
#include "common/runtime_folder.h"
#include "common/ui/desktop.h"
#include "common/ui/windows.h"
#include "common/whole_file.h"
#include "customers/customer_list_line.h"
#include "customers/customer_record.h"
#include "customers/frm_exp_clienti.h"
#include "customers/frm_trova_clienti.h"
#include "shell/startup.h"

namespace {
constexpr int kSizes[] = {10000, 100000, 300000};
constexpr int kSearchRounds = 7;
constexpr double kAllGoal = 1.5;        // times the plain read
constexpr double kSelectiveGoal = 1.2;  // times the plain read
constexpr double kPickGoalMs = 1.0;
constexpr double kExportGoal = 3.0;        // times writing the same bytes
constexpr double kExportMemoryGoal = 1.2;  // peak at 300,000 against the peak at 100,000

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The process's peak resident memory in MiB.
double PeakMiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:"))
      return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
  return -1;
}

QString ArchivePath(const QString& folder, int records) {
  return folder + QStringLiteral("/%1/Clienti.pro").arg(records);
}

// One locked append per record, as the editor saves a new card.
bool GrowArchive(const QString& path, int records) {
  const char* const surnames[] = {"Rossi", "Bianchi",  "Esposito", "Romano",   "Colombo",
                                  "Ricci", "Marino",   "Greco",    "Bruno",    "Gallo",
                                  "Conti", "De Luca",  "Mancini",  "Costa",    "Giordano",
                                  "Rizzo", "Lombardi", "Moretti",  "Barbieri", "Del Rosso"};
  const char* const names[] = {"Mario", "Anna", "Luca", "Giulia", "Marco", "Sara", "Paolo"};
  QDir().mkpath(QFileInfo(path).path());
  RecordFile archive(path, kCustomerLayout.size());
  if (!archive.open()) return false;
  RecordBuffer record(kCustomerLayout);
  for (int i = 0; i < records; ++i) {
    record.bytes().fill('\0');
    record.setText("Cognome", QString::fromUtf8(surnames[i % 20]) + QString::number(i % 97));
    record.setText("Nome", QString::fromUtf8(names[i % 7]));
    record.setText("Recapito", QStringLiteral("333 %1").arg(1000000 + i));
    record.setText("CodFisc",
                   QStringLiteral("RSSMRA80A01H%1U").arg(i % 1000, 3, 10, QLatin1Char('0')));
    record.setText("TipoPat", QStringLiteral("B"));
    record.setText("ComuneRes", QStringLiteral("Roma"));
    record.setText("ProvRes", QStringLiteral("RM"));
    record.setText("Email", QStringLiteral("cliente%1@esempio.it").arg(i));
    record.setText("Note",
                   QStringLiteral("Cliente numero %1, nessuna nota & <particolare>").arg(i));
    record.setText("Ricontatta", YesNoText(i % 10 == 0));
    if (!archive.append(record.bytes())) return false;
  }
  return true;
}

// Reads the whole file in 1 MiB blocks; returns a byte sum so the read is not skipped.
long PlainRead(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
  if (fd < 0) return -1;
  std::vector<char> block(1 << 20);
  long sum = 0;
  for (;;) {
    const ssize_t got = ::read(fd, block.data(), block.size());
    if (got <= 0) break;
    sum += block[std::size_t(got - 1)];
  }
  ::close(fd);
  return sum;
}

const char* Verdict(bool met) { return met ? "met" : "NOT met"; }

// --- the search ------------------------------------------------------------------------------

int RunSearch(const QString& path, int records) {
  const ListLine line(kCustomerLayout, CustomerLineColumns("Note"));
  const std::vector<Criterion> none;
  const std::vector<Criterion> selective = {{QStringLiteral("ros"), "Cognome"}};
  PlainRead(path);  // warms the file cache
  auto start = Clock::now();
  // What the finders run.
  CompactResult first = CriteriaSearchCompact(path, kCustomerLayout, none, line);
  const double firstAll = MsSince(start);
  if (!first.ok || first.lines.size() != records) return 1;
  first = {};
  std::vector<double> readMs, allMs, selectiveMs;
  std::size_t found = 0;
  for (int round = 0; round < kSearchRounds; ++round) {
    start = Clock::now();
    if (PlainRead(path) == -1) return 1;
    readMs.push_back(MsSince(start));
    start = Clock::now();
    {
      const CompactResult all = CriteriaSearchCompact(path, kCustomerLayout, none, line);
      if (all.lines.size() != records) return 1;
    }  // freed within the measure: a new search replaces the old list
    allMs.push_back(MsSince(start));
    start = Clock::now();
    found = std::size_t(CriteriaSearchCompact(path, kCustomerLayout, selective, line).lines.size());
    selectiveMs.push_back(MsSince(start));
  }
  const double read = Median(readMs);
  const double all = Median(allMs) / read;
  const double sel = Median(selectiveMs) / read;
  std::printf("search, %d records (%.0f MiB), median of %d rounds\n", records,
              double(QFile(path).size()) / (1 << 20), kSearchRounds);
  std::printf("  plain read:            %8.1f ms\n", read);
  std::printf(
      "  listing every record:  %8.1f ms  ratio %.2f (goal <= %.1f) %s; first of the run %.1f ms "
      "(%.2f)\n",
      Median(allMs), all, kAllGoal, Verdict(all <= kAllGoal), firstAll, firstAll / read);
  std::printf("  \"ros\" in Cognome (%zu): %8.1f ms  ratio %.2f (goal <= %.1f) %s\n", found,
              Median(selectiveMs), sel, kSelectiveGoal, Verdict(sel <= kSelectiveGoal));
  return 0;
}

// --- the windows -----------------------------------------------------------------------------

// Runs modal windows offscreen: `onModal` drives the shown window; every question is answered
// yes except the offer to open the written file.
class BenchDesktop final : public Desktop {
 public:
  std::function<void(QDialog&)> onModal;
  BoxAnswer message(BoxKind kind, const QString& text) override {
    if (kind != BoxKind::Confirm) {
      std::fprintf(stderr, "message: %s\n", qPrintable(text));
      return BoxAnswer::Ok;
    }
    return text.contains(QStringLiteral("aprire")) ? BoxAnswer::No : BoxAnswer::Yes;
  }
  int runModal(QDialog* window) override {
    window->show();
    QApplication::processEvents();
    if (onModal) onModal(*window);
    if (window->isVisible()) window->close();
    return 0;
  }
  void shellOpen(const QString&) override {}
  QString chooseOpenFile(QWidget*, const QString&, const QString&, const QString&) override {
    return {};
  }
  bool printReport(const PreparedReport&, QString*) override { return true; }
  bool previewReport(const PreparedReport&, QString*) override { return true; }
};

struct Program {
  RuntimeFolderForRun runtime;
  BenchDesktop desktop;
  QWidget* editor = nullptr;

  explicit Program(const QString& archive) {
    PrepareApplication(*static_cast<QApplication*>(QCoreApplication::instance()));
    SetProgramFolder(QFileInfo(archive).path());
    CreateWindowSet();
    SetDesktop(&desktop);
    editor = FindModuleWindow(QStringLiteral("frmClienti"));
    editor->show();
    QApplication::processEvents();
  }
  ~Program() {
    SetDesktop(nullptr);
    DestroyWindowSet();
  }
};

// Opens the customer finder from the editor and lists every record; `use` runs while the
// list is shown.
void WithWholeList(Program& program, const std::function<void(FinderWindow&)>& use) {
  program.desktop.onModal = [&](QDialog& window) {
    auto& finder = static_cast<FinderWindow&>(window);
    finder.btnCercaClick();
    QApplication::processEvents();
    use(finder);
  };
  ShowWithCallerTag<TfrmTrovaClienti>(program.editor, QStringLiteral("clienti"));
  program.desktop.onModal = nullptr;
}

void SendMouse(QListView* list, QEvent::Type type, const QPoint& at) {
  QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(list->viewport(), &event);
}

QPoint LinePoint(QListView* list, int row) {
  list->scrollTo(list->model()->index(row, 0));
  return {20, list->visualRect(list->model()->index(row, 0)).center().y()};
}

// Notes when a window has painted what changed and handed it to the screen: the moment the
// user sees it.
class PaintWatch final : public QObject {
 public:
  explicit PaintWatch(QWidget* window) : window_(window) { window->installEventFilter(this); }
  ~PaintWatch() override { window_->removeEventFilter(this); }
  std::optional<Clock::time_point> firstPaint;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::UpdateRequest || painting_) return false;
    painting_ = true;
    static_cast<QObject*>(watched)->event(event);
    painting_ = false;
    if (!firstPaint) firstPaint = Clock::now();
    return true;
  }

 private:
  QWidget* window_;
  bool painting_ = false;
};

// The first click of a double click: it selects the line and takes the focus to the list.
void FirstClick(QListView* list, const QPoint& at) {
  SendMouse(list, QEvent::MouseButtonPress, at);
  SendMouse(list, QEvent::MouseButtonRelease, at);
}

int RunPick(const QString& path, int records) {
  Program program(path);
  auto* surname = program.editor->findChild<QLineEdit*>(QStringLiteral("txtCognome"));
  if (!surname) return 1;
  std::vector<double> pickMs, settledMs;
  // Lines spread over the list; the median of many rounds, as the machine's other work comes
  // and goes.
  constexpr int kPickRounds = 15;
  for (int round = 0; round < kPickRounds; ++round) {
    const int row = int((round * 2 + 1) * qint64(records) / (2 * kPickRounds));
    QString expected;
    Clock::time_point start;
    std::optional<PaintWatch> watch;
    WithWholeList(program, [&](FinderWindow& finder) {
      expected = finder.list()->model()->index(row, 0).data().toString().left(10).trimmed();
      surname->clear();
      const QPoint at = LinePoint(finder.list(), row);
      FirstClick(finder.list(), at);
      QApplication::processEvents();
      watch.emplace(program.editor->window());
      start = Clock::now();
      SendMouse(finder.list(), QEvent::MouseButtonDblClick, at);
    });
    // The window is closed and freed; whatever is left to paint is painted.
    QApplication::processEvents();
    settledMs.push_back(MsSince(start));
    if (!watch->firstPaint) {
      std::fprintf(stderr, "the editor did not paint the pick\n");
      return 1;
    }
    const double ms = std::chrono::duration<double, std::milli>(*watch->firstPaint - start).count();
    watch.reset();
    if (!expected.startsWith(surname->text().left(5)) || surname->text().isEmpty()) {
      std::fprintf(stderr, "the pick showed \"%s\", not \"%s\"\n", qPrintable(surname->text()),
                   qPrintable(expected));
      return 1;
    }
    pickMs.push_back(ms);
    QApplication::processEvents();  // what was left for later
  }
  const double pick = Median(pickMs);
  std::printf(
      "pick from a %d-line list, double click until the editor shows the record: "
      "%.3f ms (goal <= %.1f ms) %s; until the finder is freed as well %.3f ms\n",
      records, pick, kPickGoalMs, Verdict(pick <= kPickGoalMs), Median(settledMs));
  return 0;
}

int RunExport(const QString& path, int records) {
  Program program(path);
  const double before = PeakMiB();
  program.desktop.onModal = [](QDialog& window) {
    static_cast<ExportWindow&>(window).cmdEsportaClick();
  };
  // Each write starts with nothing of another waiting to go to the disk.
  ::sync();
  auto start = Clock::now();
  ShowOnDemand<TfrmExpClienti>(program.editor);
  const double exportMs = MsSince(start);
  const double peak = PeakMiB();
  const QString written = ProgramFile(QStringLiteral("Clienti.xls"));
  // The yardstick: the same bytes through the same safe whole-file write, 1 MiB at a time.
  ::sync();
  start = Clock::now();
  QFile source(written);
  if (!source.open(QIODevice::ReadOnly)) return 1;
  QString reason;
  const bool copied = ReplaceFileWith(
      written + QStringLiteral(".copy"),
      [&](WholeFileWriter& out) {
        std::vector<char> block(1 << 20);
        for (qint64 got; (got = source.read(block.data(), qint64(block.size()))) > 0;)
          if (!out.write(block.data(), got)) return false;
        return true;
      },
      &reason);
  const double writeMs = MsSince(start);
  if (!copied) return 1;
  const qint64 bytes = source.size();
  QFile::remove(written);
  QFile::remove(written + QStringLiteral(".copy"));
  const double ratio = exportMs / writeMs;
  std::printf(
      "export of %d records (%.0f MiB written): %.0f ms, writing the same bytes %.0f ms, "
      "ratio %.2f (goal <= %.1f at 100,000 records) %s; peak memory %.0f MiB (%.0f MiB before "
      "the window)\n",
      records, double(bytes) / (1 << 20), exportMs, writeMs, ratio, kExportGoal,
      records == 100000 ? Verdict(ratio <= kExportGoal) : "-", peak, before);
  std::printf("@export-peak %d %.1f\n", records, peak);
  return 0;
}

int RunEditorMemory(const QString& path, int records) {
  Program program(path);
  double peak = 0;
  WithWholeList(program, [&](FinderWindow& finder) {
    finder.list()->scrollToBottom();
    QApplication::processEvents();
    peak = PeakMiB();
  });
  std::printf(
      "peak memory, customer editor with the %d-line list shown: %.0f MiB "
      "(archive %.0f MiB)\n",
      records, peak, double(QFile(path).size()) / (1 << 20));
  return 0;
}

int RunChild(const QString& what, const QString& folder, int records) {
  const QString path = ArchivePath(folder, records);
  if (what == QLatin1String("grow")) return GrowArchive(path, records) ? 0 : 1;
  if (what == QLatin1String("search")) return RunSearch(path, records);
  if (what == QLatin1String("pick")) return RunPick(path, records);
  if (what == QLatin1String("export")) return RunExport(path, records);
  if (what == QLatin1String("editor")) return RunEditorMemory(path, records);
  return 2;
}

// Runs one measure in a child; its report goes to the output, the peak of an export is kept.
bool Child(const QString& what, const QString& folder, int records, double* exportPeak) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(), {what, folder, QString::number(records)});
  if (!child.waitForFinished(-1) || child.exitCode() != 0) {
    std::printf("%s at %d records failed\n", qPrintable(what), records);
    return false;
  }
  for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
    if (line.startsWith("@export-peak")) {
      if (exportPeak) *exportPeak = line.split(' ').value(2).toDouble();
    } else if (!line.isEmpty()) {
      std::printf("%s\n", line.constData());
    }
  }
  std::fflush(stdout);
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 4) {
    RuntimeFolderForRun runtime;
    QApplication app(argc, argv);
    return RunChild(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                    QString::fromLocal8Bit(argv[3]).toInt());
  }
  QCoreApplication app(argc, argv);
  // Only some sizes when asked: `bench_list_speed 100000`.
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(QString::fromLocal8Bit(argv[i]).toInt());
  if (sizes.empty()) sizes.assign(std::begin(kSizes), std::end(kSizes));
  // Growing 300,000 records one at a time takes minutes: MOVIRA_BENCH_ARCHIVES names a folder
  // where the grown archives are kept for the next run.
  const QString kept = QString::fromLocal8Bit(qgetenv("MOVIRA_BENCH_ARCHIVES"));
  QTemporaryDir temporary(QDir::currentPath() + QStringLiteral("/bench-lists-XXXXXX"));
  if (kept.isEmpty() && !temporary.isValid()) return 1;
  const QString folder = kept.isEmpty() ? temporary.path() : kept;
  double peak100 = 0, peak300 = 0;
  bool ok = true;
  for (int records : sizes) {
    const QString path = ArchivePath(folder, records);
    if (QFileInfo(path).size() != qint64(records) * kCustomerLayout.size()) {
      QFile::remove(path);
      const auto start = Clock::now();
      if (!GrowArchive(path, records)) return 1;
      std::printf("== %d customers, grown one record at a time in %.1f s\n", records,
                  MsSince(start) / 1000);
    } else {
      std::printf("== %d customers, grown one record at a time by an earlier run\n", records);
    }
    std::fflush(stdout);
    double peak = 0;
    ok = Child(QStringLiteral("search"), folder, records, nullptr) && ok;
    ok = Child(QStringLiteral("pick"), folder, records, nullptr) && ok;
    ok = Child(QStringLiteral("export"), folder, records, &peak) && ok;
    if (records == 100000) {
      peak100 = peak;
      ok = Child(QStringLiteral("editor"), folder, records, nullptr) && ok;
    }
    if (records == 300000) peak300 = peak;
  }
  if (peak100 > 0 && peak300 > 0)
    std::printf("export peak memory at 300,000 against 100,000: %.2f (goal <= %.2f) %s\n",
                peak300 / peak100, kExportMemoryGoal,
                Verdict(peak300 / peak100 <= kExportMemoryGoal));
  return ok ? 0 : 1;
}
