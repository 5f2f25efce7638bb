// The save of a new customer card on a local disk: the record write alone, against the plain
// locked append that the archive used before it had to hold across desks (an fcntl lock, the
// size, one write), and the whole save as the user waits for it, from the click on "Salva"
// until the notice is shown. Archives grow one record at a time, as the program grows them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "common/program_folder.h"
#include "common/runtime_folder.h"
#include "common/record.h"
#include "common/record_file.h"
#include "common/ui/desktop.h"
#include "common/ui/windows.h"
#include "customers/customer_record.h"
#include "shell/startup.h"

namespace {

constexpr int kAppends = 3000;
constexpr int kSaves = 1000;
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

// Microseconds per append, median over all appends, alternating the two ways so that the disk
// and the cache treat them alike.
void TimeAppends(const QString& folder, double* plainUs, double* lockedUs) {
  const QString plainPath = folder + QStringLiteral("/Semplice.pro");
  const QString lockedPath = folder + QStringLiteral("/Clienti.pro");
  const int plainFd = ::open(QFile::encodeName(plainPath).constData(), O_RDWR | O_CREAT, 0666);
  RecordFile locked(lockedPath, kCustomerLayout.size());
  locked.open();
  std::vector<double> plain, guarded;
  for (int i = 0; i < kAppends; ++i) {
    const QByteArray record = CustomerRecord(i);
    Clock::time_point start = Clock::now();
    PlainLockedAppend(plainFd, record);
    plain.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    start = Clock::now();
    locked.append(record);
    guarded.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  ::close(plainFd);
  *plainUs = Median(plain);
  *lockedUs = Median(guarded);
}

// The notice is the program's real message box: shown, then closed as soon as the event loop
// runs with it on the screen, as a user's "OK" would.
class NoticeDesktop final : public Desktop {
 public:
  BoxAnswer message(BoxKind kind, const QString& text) override {
    QTimer::singleShot(0, [] {
      if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    return RealDesktop().message(kind, text);
  }
  int runModal(QDialog*) override { return 0; }
  void shellOpen(const QString&) override {}
  QString chooseOpenFile(QWidget*, const QString&, const QString&, const QString&) override {
    return {};
  }
  bool printReport(const PreparedReport&, QString*) override { return true; }
  bool previewReport(const PreparedReport&, QString*) override { return true; }
};

// Microseconds from the click on "Salva" of a new card until its notice is on the screen,
// median.
double TimeSaves() {
  QWidget* editor = ModuleWindowAs<QWidget>(QStringLiteral("frmClienti"));
  auto* surname = editor->findChild<QLineEdit*>(QStringLiteral("txtCognome"));
  auto* name = editor->findChild<QLineEdit*>(QStringLiteral("txtNome"));
  std::vector<double> saves;
  for (int i = 0; i < kSaves; ++i) {
    QMetaObject::invokeMethod(editor, "cmdNuovoClick");
    surname->setText(QStringLiteral("Rossi%1").arg(i));
    name->setText(QStringLiteral("Mario"));
    const Clock::time_point start = Clock::now();
    QMetaObject::invokeMethod(editor, "cmdSalvaClick");
    saves.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  return Median(saves);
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

  double plainUs = 0, lockedUs = 0;
  TimeAppends(folder.path(), &plainUs, &lockedUs);
  const double saveUs = TimeSaves();
  // The same save with the record written the way it was before.
  const double saveBeforeUs = saveUs - lockedUs + plainUs;
  const double ratio = saveUs / saveBeforeUs;

  std::printf("append on the local disk (%d records of %d bytes, folder %s)\n", kAppends,
              kCustomerLayout.size(), qPrintable(folder.path()));
  std::printf("  record write, plain fcntl-locked append: %8.1f us\n", plainUs);
  std::printf("  record write, lock file + read-back:     %8.1f us  (%.2fx)\n", lockedUs,
              lockedUs / plainUs);
  std::printf("  save of a new card, click to notice:     %8.1f us\n", saveUs);
  std::printf("  the same save with the plain append:     %8.1f us\n", saveBeforeUs);
  std::printf("  ratio %.3f (goal <= %.2f): %s\n", ratio, kGoal, ratio <= kGoal ? "met" : "NOT met");
  DestroyWindowSet();
  SetDesktop(nullptr);
  return 0;
}
