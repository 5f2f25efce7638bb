#include "common/archive_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace {

ArchiveLock::Timing gTiming;

QByteArray HostName() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return "?";
  return QByteArray(name).replace(' ', '_');
}

QByteArray RandomHex() { return QByteArray::number(QRandomGenerator::global()->generate64(), 16); }

std::optional<QByteArray> ReadSmallFile(const QByteArray& path) {
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  char buffer[512];
  ssize_t got;
  do got = ::read(fd, buffer, sizeof buffer);
  while (got < 0 && errno == EINTR);
  ::close(fd);
  if (got < 0) return std::nullopt;
  return QByteArray(buffer, int(got));
}

bool WriteAllTo(int fd, const QByteArray& bytes) {
  qint64 done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

// Runs a step on a file of the program's folder. On a share a file that someone has open
// (another desk reading the lock to see whose it is, or this desk's own descriptor, which a
// user-space file system closes a moment after close() returns) cannot be removed or renamed:
// the server answers "busy" until it is closed, which takes milliseconds. A client that lost
// its connection to the server answers I/O errors for a few seconds, until it has a new one.
template <typename Step>
bool UnlessBusy(Step step) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  for (;;) {
    if (step() == 0) return true;
    if (errno == EINTR) continue;
    if ((errno != EBUSY && errno != EIO) || std::chrono::steady_clock::now() >= deadline)
      return false;
    std::this_thread::sleep_for(
        std::chrono::microseconds(QRandomGenerator::global()->bounded(500, 2500)));
  }
}

// Removes a lock file or an empty gate folder once: 0, or -1 with errno.
int RemovePath(const QByteArray& path, bool folder) {
  return folder ? ::rmdir(path.constData()) : ::unlink(path.constData());
}

bool RemoveFile(const QByteArray& path) {
  return UnlessBusy([&] { return ::unlink(path.constData()); });
}

// Removes what was moved aside, on a thread of its own and from a folder of its own: the name
// is free once moved, and removing a folder holds the folder it is in for tens of
// microseconds on a local disk (more than the whole record write) and milliseconds on a
// share, so in the archives' folder it would hold up the next save. Moved first into the
// bin beside the archives (a rename is quick), it is removed there. What is still queued at
// exit is removed before the program ends.
class AsideRemover {
 public:
  // The remover of this process: a child made by fork() gets one of its own, since the
  // parent's thread does not exist in it.
  static AsideRemover& Get() {
    static std::mutex making;
    static AsideRemover* current = nullptr;
    const std::lock_guard<std::mutex> guard(making);
    if (!current || current->pid_ != ::getpid()) {
      current = new AsideRemover;  // lives as long as the process: its thread may outlive main
      std::atexit([] { Get().finish(std::chrono::seconds(5)); });
    }
    return *current;
  }

  void post(QByteArray path, bool folder) {
    {
      const std::lock_guard<std::mutex> guard(mutex_);
      queue_.push_back({std::move(path), folder});
    }
    changed_.notify_all();
  }

  // Returns when what is queued now is removed, or `limit` has passed.
  void finish(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> guard(mutex_);
    changed_.wait_for(guard, limit, [this] { return queue_.empty() && !busy_; });
  }

 private:
  using Clock = std::chrono::steady_clock;

  struct Item {
    QByteArray path;
    bool folder;
  };

  AsideRemover() : pid_(::getpid()) {
    std::thread([this] { run(); }).detach();
  }

  void run() {
    std::unique_lock<std::mutex> guard(mutex_);
    for (;;) {
      changed_.wait(guard, [this] { return !queue_.empty(); });
      const Item item = queue_.front();
      queue_.pop_front();
      busy_ = true;
      guard.unlock();
      Remove(item);
      guard.lock();
      busy_ = false;
      changed_.notify_all();
    }
  }

  void Remove(const Item& item) {
    const int slash = item.path.lastIndexOf('/');
    const QByteArray folder = item.path.left(slash);
    const QByteArray bin = folder + "/.tolti";
    const QByteArray inBin = bin + "/" + item.path.mid(slash + 1);
    if ((::mkdir(bin.constData(), 0777) == 0 || errno == EEXIST) &&
        ::rename(item.path.constData(), inBin.constData()) == 0)
      RemoveWithin(inBin, item.folder, std::chrono::seconds(10));
    else
      RemoveWithin(item.path, item.folder, std::chrono::seconds(10));
    if (swept_.insert(folder).second) {
      Sweep(bin, "");
      Sweep(folder, ".tolto");
    }
  }

  // Whatever is in the bin, or moved aside in the folder, is no longer anybody's: what a desk
  // could not remove before it ended (a share that kept answering "busy") goes the first time
  // this desk moves a name aside there.
  static void Sweep(const QByteArray& where, const QByteArray& ending) {
    DIR* folder = ::opendir(where.constData());
    if (!folder) return;
    std::vector<QByteArray> left;
    while (const dirent* entry = ::readdir(folder)) {
      const QByteArray name(entry->d_name);
      if (name != "." && name != ".." && name.endsWith(ending)) left.push_back(where + "/" + name);
    }
    ::closedir(folder);
    for (const QByteArray& path : left) {
      struct stat info = {};
      if (::lstat(path.constData(), &info) == 0)
        RemoveWithin(path, S_ISDIR(info.st_mode), std::chrono::seconds(1));
    }
  }

  // A share may answer "busy" or "not empty" for a while after the name was moved: it still
  // has the old one open for another desk's lookup.
  static void RemoveWithin(const QByteArray& path, bool folder, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
      const int result = RemovePath(path, folder);
      if (result == 0 || errno == ENOENT) return;
      if (errno != EINTR && errno != EBUSY && errno != EIO && errno != ENOTEMPTY) return;
      if (Clock::now() >= deadline) return;
      std::this_thread::sleep_for(pause);
      pause = std::min(pause * 2, std::chrono::milliseconds(200));
    }
  }

  const pid_t pid_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Item> queue_;
  bool busy_ = false;
  std::set<QByteArray> swept_;  // the worker's own
};

// Frees the name of a lock file or gate: moved aside under a name of its own, then removed.
// Of several desks that find the same dead lock, the one whose move succeeds gets it; and a
// desk looking the name up never meets a file that is being removed, which some share
// clients cannot take (they drop their connection to the server).
// A save waiting for another desk's lock removes what it moved aside itself (it waits anyway,
// and a desk retrying without pause would queue thousands); a save that is done leaves it to
// the remover.
enum class Removal { Now, Later };
bool MoveAsideAndRemove(const QByteArray& path, bool folder, Removal removal = Removal::Now) {
  const QByteArray aside = path + "." + RandomHex() + ".tolto";
  if (!UnlessBusy([&] { return ::rename(path.constData(), aside.constData()); })) return false;
  // What cannot be removed now (a share still answering "busy") is left to the remover too.
  if (removal == Removal::Later || !UnlessBusy([&] { return RemovePath(aside, folder); }))
    AsideRemover::Get().post(aside, folder);
  return true;
}

// The lock's owner when it was taken on this machine by a process that is gone.
bool TakenHereByADeadProcess(const QByteArray& content) {
  const QList<QByteArray> words = content.trimmed().split(' ');
  if (words.size() != 4 || words[0] != "movira" || words[1] != HostName()) return false;
  bool number = false;
  const qint64 pid = words[2].toLongLong(&number);
  return number && pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// Seconds since the lock file was written, by the file server's clock: a file created now
// beside it carries the server's present time. Nullopt when it cannot be told.
std::optional<qint64> AgeOnServer(const QByteArray& lockPath) {
  struct stat lock = {};
  if (::stat(lockPath.constData(), &lock) != 0) return std::nullopt;
  const QByteArray probePath = lockPath + "." + RandomHex() + ".ora";
  const int fd = ::open(probePath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return std::nullopt;
  struct stat probe = {};
  const bool known = ::fstat(fd, &probe) == 0;
  ::close(fd);
  RemoveFile(probePath);
  if (!known) return std::nullopt;
  return qint64(probe.st_mtim.tv_sec) - qint64(lock.st_mtim.tv_sec);
}

}  // namespace

void ArchiveLock::SetTimingForTests(const Timing& timing) { gTiming = timing; }
void ArchiveLock::WaitForRemovals() { AsideRemover::Get().finish(std::chrono::seconds(15)); }
ArchiveLock::Timing ArchiveLock::DefaultTiming() { return Timing{}; }

ArchiveLock::ArchiveLock(const QString& archivePath)
    : lockPath_(archivePath + QStringLiteral(".lck")),
      gatePath_(lockPath_ + QStringLiteral(".d")) {}

ArchiveLock::~ArchiveLock() {
  if (held_) release();
}

bool ArchiveLock::tryCreate() {
  const QByteArray gate = QFile::encodeName(gatePath_);
  if (::mkdir(gate.constData(), 0777) != 0) return false;
  // Under the gate no other desk creates the lock file: one that is there was left without a
  // gate (by a takeover cut short, or by an older program) and is judged like any other.
  const QByteArray path = QFile::encodeName(lockPath_);
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int error = errno;
    MoveAsideAndRemove(gate, true);
    errno = error;
    return false;
  }
  token_ = "movira " + HostName() + " " + QByteArray::number(::getpid()) + " " + RandomHex() + "\n";
  const bool written = WriteAllTo(fd, token_);
  if (::close(fd) != 0 || !written) {
    MoveAsideAndRemove(path, false);
    MoveAsideAndRemove(gate, true);
    errno = EIO;
    return false;
  }
  held_ = true;
  return true;
}

bool ArchiveLock::takeOverIfStale(const std::optional<QByteArray>& seen) {
  const QByteArray path = QFile::encodeName(lockPath_);
  const QByteArray gate = QFile::encodeName(gatePath_);
  const auto old = [](const QByteArray& file) {
    const std::optional<qint64> age = AgeOnServer(file);
    return age && *age > qint64(gTiming.staleAge.count());
  };
  if (seen) {
    if (!TakenHereByADeadProcess(*seen) && !old(path)) return false;
    if (!MoveAsideAndRemove(path, false)) return false;
  } else if (!old(gate)) {
    // A gate without a lock file: a desk between its two steps, or one that died there.
    return false;
  }
  // The dead desk's gate goes too (a lock file of an older program has none).
  MoveAsideAndRemove(gate, true);
  return true;
}

bool ArchiveLock::acquire() {
  if (held_) return true;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + gTiming.wait;
  // Whose the lock is and how old, is worth asking only once a wait is longer than a write
  // usually takes, and then now and then: while a desk reads the lock file its owner cannot
  // move it aside, and some share clients fail such a read and drop their connection.
  Clock::time_point nextLook = Clock::now() + std::chrono::milliseconds(200);
  int pause = 1;
  for (;;) {
    if (tryCreate()) return true;
    // Only a lock that is there is worth waiting for, or a share that failed for a moment (a
    // client that lost its connection answers I/O errors until it has made a new one); a
    // folder that cannot be written is not.
    if (errno != EEXIST && errno != EIO) return false;
    if (Clock::now() >= nextLook) {
      nextLook = Clock::now() + std::chrono::milliseconds(500);
      if (takeOverIfStale(ReadSmallFile(QFile::encodeName(lockPath_)))) continue;
    }
    if (Clock::now() >= deadline) return false;
    // A few milliseconds, spread so that waiting desks do not retry in step.
    std::this_thread::sleep_for(
        std::chrono::microseconds(QRandomGenerator::global()->bounded(pause * 500, pause * 1500)));
    pause = std::min(pause * 2, 16);
  }
}

bool ArchiveLock::stillHeld() const {
  if (!held_) return false;
  const std::optional<QByteArray> content = ReadSmallFile(QFile::encodeName(lockPath_));
  return content && *content == token_;
}

bool ArchiveLock::release() {
  if (!held_) return false;
  // A lock taken over by another desk is theirs now: it stays.
  const bool ours = stillHeld();
  held_ = false;
  // The gate last: until it goes no other desk starts.
  return ours && MoveAsideAndRemove(QFile::encodeName(lockPath_), false, Removal::Later) &&
         MoveAsideAndRemove(QFile::encodeName(gatePath_), true, Removal::Later);
}
