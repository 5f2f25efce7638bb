// A real, small file system to fill up: a tmpfs mounted over a folder for the length of one
// check, in a mount namespace of the test's own, so nothing stays mounted if the test dies. Only
// where the machine allows mounting (as root); elsewhere the check reports that it could not run.
// It runs in the test's own process: Qt's worker threads do not survive a fork.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>

enum class SmallDiskResult { Passed, Failed, Unavailable };

namespace small_disk_detail {
// The calling thread's own mount namespace, where mounts stay private to it.
inline bool EnterOwnMountNamespace() {
  if (geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0) return false;
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}
}  // namespace small_disk_detail

// Fills the rest of the file system that holds `folder` until it has no room left.
inline bool FillDisk(const QString& folder) {
  QFile filler(folder + QStringLiteral("/zz-riempitivo"));
  if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  const QByteArray block(4096, 'x');
  while (filler.write(block) == block.size()) {
  }
  const QByteArray byte(1, 'x');
  while (filler.write(byte) == 1) {
  }
  return true;
}

// Runs `check` with a `sizeKiB` tmpfs mounted over `folder`; `check` puts what went wrong into
// `failure` (empty when all held).
inline SmallDiskResult RunOnSmallDisk(const QString& folder, int sizeKiB,
                                      const std::function<void(QString& failure)>& check,
                                      QString* failure) {
  static const bool ownNamespace = small_disk_detail::EnterOwnMountNamespace();
  const QByteArray where = QFile::encodeName(folder);
  const QByteArray options = "size=" + QByteArray::number(sizeKiB) + "k,mode=0777";
  if (!ownNamespace || ::mount("tmpfs", where.constData(), "tmpfs", 0, options.constData()) != 0)
    return SmallDiskResult::Unavailable;
  QString found;
  check(found);
  ::umount2(where.constData(), MNT_DETACH);
  if (failure) *failure = found;
  return found.isEmpty() ? SmallDiskResult::Passed : SmallDiskResult::Failed;
}
