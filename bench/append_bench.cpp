// The save of a new customer card on a local disk: the record write alone, against the plain
// locked append that the archive used before it had to hold across desks (an fcntl lock, the
// size, one write), and the whole save as the user waits for it, from the click on "Salva"
// until the notice is shown. Archives grow one record at a time, as the program grows them.
// Two paces: a desk's, where a moment passes between saves (the goal is judged on it), and
// saves back to back, as an import would make them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "common/archive_lock.h"
#include "common/program_folder.h"
#include "common/record.h"
#include "common/record_file.h"
#include "common/runtime_folder.h"
#include "common/ui/desktop.h"
#include "common/ui/windows.h"
#include "customers/customer_record.h"
#include "shell/startup.h"

namespace {

constexpr int kAppends = 3000;
constexpr int kSaves = 1000;
constexpr int kDeskSaves = 60;
// Between two saves at a desk: the time to type a card is far longer, but after this the
// program has finished what it leaves for a quiet moment.
constexpr auto kDeskPause = std::chrono::milliseconds(450);
constexpr double kGoal = 1.10;  // the save the user waits for, against the same save before

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// What an append was before: one fcntl lock over counting and writing.
bool PlainLockedAppend(int fd, const QByteArray& record) {
  struct flock lock = {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (fcntl(fd, F_SETLKW, &lock) != 0) return false;
  struct stat info;
  bool ok = fstat(fd, &info) == 0;
  const off_t end = ok ? (info.st_size / record.size()) * record.size() : 0;
  ok = ok && pwrite(fd, record.constData(), std::size_t(record.size()), end) == record.size();
  lock.l_type = F_UNLCK;
  fcntl(fd, F_SETLK, &lock);
  return ok;
}

QByteArray CustomerRecord(int i) {
  RecordBuffer record(kCustomerLayout);
  record.setText("Cognome", QStringLiteral("Rossi%1").arg(i));
  record.setText("Nome", QStringLiteral("Mario"));
  record.setText("Note", QStringLiteral("Cliente numero %1").arg(i));
  return record.bytes();
}

double Micros(Clock::time_point since) {
  return std::chrono::duration<double, std::micro>(Clock::now() - since).count();
}

struct Appends {
  explicit Appends(const QString& folder)
      : plainFd(::open(QFile::encodeName(folder + QStringLiteral("/Semplice.pro")).constData(),
                       O_RDWR | O_CREAT, 0666)),
        locked(folder + QStringLiteral("/Fornitori.pro"), kCustomerLayout.size()) {
    locked.open();
  }
  ~Appends() { ::close(plainFd); }
  // One append each way, alternating so that the disk and the cache treat them alike.
  void once(int i) {
    const QByteArray record = CustomerRecord(i);
    Clock::time_point start = Clock::now();
    PlainLockedAppend(plainFd, record);
    plain.push_back(Micros(start));
    start = Clock::now();
    locked.append(record);
    guarded.push_back(Micros(start));
  }
  int plainFd;
  RecordFile locked;
  std::vector<double> plain, guarded;
};

// The notice is the program's real message box: shown, then closed as soon as the event loop
// runs with it on the screen, as a user's "OK" would.
class NoticeDesktop final : public Desktop {
 public:
  BoxAnswer message(QWidget* asker, BoxKind kind, const QString& text) override {
    QTimer::singleShot(0, [] {
      if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    return RealDesktop().message(asker, kind, text);
  }
  int runModal(QDialog*) override { return 0; }
  void shellOpen(const QString&) override {}
  QString chooseOpenFile(QWidget*, const QString&, const QString&, const QString&) override {
    return {};
  }
  bool printReport(QWidget*, const PreparedReport&, QString*) override { return true; }
  bool previewReport(QWidget*, const PreparedReport&, QString*) override { return true; }
};

// Microseconds from the click on "Salva" of a new card until its notice is on the screen.
double TimeSave(QWidget* editor, int i) {
  auto* surname = editor->findChild<QLineEdit*>(QStringLiteral("txtCognome"));
  auto* name = editor->findChild<QLineEdit*>(QStringLiteral("txtNome"));
  QMetaObject::invokeMethod(editor, "cmdNuovoClick");
  surname->setText(QStringLiteral("Rossi%1").arg(i));
  name->setText(QStringLiteral("Mario"));
  const Clock::time_point start = Clock::now();
  QMetaObject::invokeMethod(editor, "cmdSalvaClick");
  return Micros(start);
}

struct Figures {
  double plainUs, lockedUs, saveUs;
  // The same save with the record written the way it was before.
  double saveBeforeUs() const { return saveUs - lockedUs + plainUs; }
  double ratio() const { return saveUs / saveBeforeUs(); }
};

void Print(const char* pace, const Figures& f, bool judged) {
  std::printf("%s\n", pace);
  std::printf("  record write, plain fcntl-locked append: %8.1f us\n", f.plainUs);
  std::printf("  record write, lock file + read-back:     %8.1f us  (%.2fx)\n", f.lockedUs,
              f.lockedUs / f.plainUs);
  std::printf("  save of a new card, click to notice:     %8.1f us\n", f.saveUs);
  std::printf("  the same save with the plain append:     %8.1f us\n", f.saveBeforeUs());
  if (judged)
    std::printf("  ratio %.3f (goal <= %.2f): %s\n", f.ratio(), kGoal,
                f.ratio() <= kGoal ? "met" : "NOT met");
  else
    std::printf("  ratio %.3f\n", f.ratio());
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  RuntimeFolderForRun runtime;
  QApplication app(argc, argv);
  PrepareApplication(app);
  QTemporaryDir folder(QDir::currentPath() + QStringLiteral("/bench-append-XXXXXX"));
  if (!folder.isValid()) return 1;
  SetProgramFolder(folder.path());
  NoticeDesktop desktop;
  SetDesktop(&desktop);
  CreateWindowSet();

  QWidget* editor = ModuleWindowAs<QWidget>(QStringLiteral("frmClienti"));

  // A desk's pace: after each save a pause, then the two plain appends timed beside it.
  Appends desk(folder.path());
  std::vector<double> deskSaves;
  for (int i = 0; i < kDeskSaves; ++i) {
    const Clock::time_point resume = Clock::now() + kDeskPause;
    while (Clock::now() < resume) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    deskSaves.push_back(TimeSave(editor, i));
    desk.once(i);
  }
  const Figures atDesk{Median(desk.plain), Median(desk.guarded), Median(deskSaves)};

  // Back to back.
  Appends burst(folder.path());
  for (int i = 0; i < kAppends; ++i) burst.once(i);
  std::vector<double> burstSaves;
  for (int i = 0; i < kSaves; ++i) burstSaves.push_back(TimeSave(editor, kDeskSaves + i));
  const Figures backToBack{Median(burst.plain), Median(burst.guarded), Median(burstSaves)};

  std::printf("append on the local disk (records of %d bytes, folder %s)\n", kCustomerLayout.size(),
              qPrintable(folder.path()));
  Print("at a desk's pace (60 saves, a pause before each)", atDesk, true);
  Print("back to back (3000 appends, then 1000 saves)", backToBack, false);
  // What was moved aside goes before the folder does.
  ArchiveLock::WaitForRemovals();
  DestroyWindowSet();
  SetDesktop(nullptr);
  return 0;
}
