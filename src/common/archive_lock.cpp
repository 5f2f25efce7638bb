#include "common/archive_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace {

ArchiveLock::Timing gTiming;
std::atomic<ArchiveLock::WaitHook> gWaitHook{nullptr};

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

using Clock = std::chrono::steady_clock;

// A share that refuses removals for a while, for the tests: the errno (0: the removal answers
// done and leaves the name), and until when.
std::atomic<int> gRemovalFault{0};
std::atomic<Clock::rep> gRemovalFaultUntil{0};
// Moves aside still to be answered "no such file" once made, for the tests.
std::atomic<int> gLostMoveAnswers{0};

QByteArray FolderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  return slash < 0 ? QByteArray(".") : path.left(slash);
}

QByteArray NameOf(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

// Removes a lock file or an empty gate folder once: 0, or -1 with errno.
int RemovePath(const QByteArray& path, bool folder) {
  if (Clock::now().time_since_epoch().count() < gRemovalFaultUntil.load()) {
    errno = gRemovalFault.load();
    return errno == 0 ? 0 : -1;
  }
  return folder ? ::rmdir(path.constData()) : ::unlink(path.constData());
}

// Renames a lock file or gate once: 0, or -1 with errno.
int MoveName(const QByteArray& from, const QByteArray& to) {
  const int result = ::rename(from.constData(), to.constData());
  int lost = gLostMoveAnswers.load();
  while (result == 0 && lost > 0 && !gLostMoveAnswers.compare_exchange_weak(lost, lost - 1)) {
  }
  if (result == 0 && lost > 0) {
    errno = ENOENT;
    return -1;
  }
  return result;
}

bool RemoveFile(const QByteArray& path) {
  return UnlessBusy([&] { return ::unlink(path.constData()); });
}

// The names in a folder; none when it is not there, nullopt when it cannot be read.
std::optional<std::set<QByteArray>> NamesIn(const QByteArray& folder) {
  std::set<QByteArray> names;
  DIR* listing = ::opendir(folder.constData());
  if (!listing) return errno == ENOENT ? std::optional(names) : std::nullopt;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(listing);
    if (!entry) break;
    const QByteArray name(entry->d_name);
    if (name != "." && name != "..") names.insert(name);
  }
  const bool whole = errno == 0;
  ::closedir(listing);
  return whole ? std::optional(names) : std::nullopt;
}

// Removes what was moved aside, on a thread of its own and from a folder of its own: the name
// is free once moved, and removing a folder holds the folder it is in for tens of
// microseconds on a local disk (more than the whole record write) and milliseconds on a
// share, so in the archives' folder it would hold up the next save. Moved first into the
// bin beside the archives (a rename is quick), it is removed there.
//
// A share's "removed" is not the last word: when another desk has the name open at that
// moment (looking up the gate it is waiting for, a moment before it was moved), the server
// removes it only when that desk closes it, and under the name it had then, so the name may
// stay. A name counts as gone once its folder no longer lists it. One still listed is only
// looked for again for a while, since looking it up while its removal is pending makes some
// share clients drop their connection; then it is removed again. A name that cannot be
// removed yet (a share answering "busy", a client that lost its connection and answers I/O
// errors for seconds) is tried again, less and less often, for as long as the program runs;
// at exit the program waits until its own names are gone.
class AsideRemover {
 public:
  // The remover of this process: a child made by fork() gets one of its own, since the
  // parent's thread does not exist in it.
  static AsideRemover& Get() { return *Current(true); }
  // The remover of this process if it has one: nothing was posted otherwise.
  static AsideRemover* IfAny() { return Current(false); }

  // `removed`: the share has already said it removed the name, which is yet to be seen.
  void post(QByteArray path, bool folder, bool removed = false) {
    {
      const std::lock_guard<std::mutex> guard(mutex_);
      Item item{std::move(path), {}, folder, gTiming.leftAside};
      item.archives = FolderOf(item.path);
      if (removed) item.markRemoved(Clock::now());
      queue_.push_back(std::move(item));
    }
    changed_.notify_all();
  }

  // Returns when every name posted so far is gone (or cannot be removed), or `limit` has
  // passed.
  bool finish(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> guard(mutex_);
    return changed_.wait_for(guard, limit, [this] { return queue_.empty() && !busy_; });
  }

 private:
  struct Item {
    QByteArray path;      // where the name is now: beside the archive, or in the bin
    QByteArray archives;  // the folder of the archive whose lock it was
    bool folder;
    std::chrono::milliseconds leftAside;
    bool inBin = false;
    bool removed = false;  // the share said so; it is yet to be seen
    Clock::time_point removedWhen = {};
    Clock::time_point due = {};
    std::chrono::milliseconds pause{1};

    void markRemoved(Clock::time_point when) {
      removed = true;
      removedWhen = when;
      due = when + kBeforeLooking;
    }
  };
  enum class Outcome { Gone, Removed, Again, Kept };
  // Names removed within this time are looked for in one listing of their folder.
  static constexpr std::chrono::milliseconds kBeforeLooking{10};
  // A removal pending on another desk's lookup is done well within this.
  static constexpr std::chrono::seconds kPendingFor{3};

  // What a folder held, moved aside, when this desk first looked at it.
  struct Look {
    Clock::time_point when;
    std::chrono::milliseconds leftAside;
    std::set<QByteArray> names;
    bool done = false;
  };

  static AsideRemover* Current(bool make) {
    static std::mutex making;
    static AsideRemover* current = nullptr;
    const std::lock_guard<std::mutex> guard(making);
    const bool ours = current && current->pid_ == ::getpid();
    if (!ours && !make) return nullptr;
    if (!ours) {
      current = new AsideRemover;  // lives as long as the process: its thread may outlive main
      // A child made by fork() inherits this: it has its own remover only if it posted.
      std::atexit([] {
        if (AsideRemover* remover = IfAny()) remover->finishAtExit();
      });
    }
    return current;
  }

  AsideRemover() : pid_(::getpid()) {
    std::thread([this] { run(); }).detach();
  }

  void run() {
    std::unique_lock<std::mutex> guard(mutex_);
    for (;;) {
      if (queue_.empty()) {
        changed_.wait(guard);
        continue;
      }
      const auto next = std::min_element(
          queue_.begin(), queue_.end(), [](const Item& a, const Item& b) { return a.due < b.due; });
      if (next->due > Clock::now()) {
        // While it waits the queue grows and may move: the wait keeps a time of its own, and
        // the next item is chosen anew afterwards.
        const Clock::time_point due = next->due;
        changed_.wait_until(guard, due);
        continue;
      }
      busy_ = true;
      if (next->removed) {
        // Every name of that folder waiting to be seen gone is looked for in one listing.
        const QByteArray where = FolderOf(next->path);
        std::vector<Item> removed;
        for (auto it = queue_.begin(); it != queue_.end();) {
          if (it->removed && FolderOf(it->path) == where) {
            removed.push_back(std::move(*it));
            it = queue_.erase(it);
          } else {
            ++it;
          }
        }
        guard.unlock();
        const std::optional<std::set<QByteArray>> listed = NamesIn(where);
        guard.lock();
        const Clock::time_point now = Clock::now();
        for (Item& item : removed) {
          if (listed && !listed->count(NameOf(item.path))) continue;
          if (!listed || now - item.removedWhen < kPendingFor) {
            item.pause = std::clamp(item.pause * 2, std::chrono::milliseconds(100),
                                    std::chrono::milliseconds(1000));
            item.due = now + item.pause;
          } else {
            item.removed = false;  // its removal was lost: removed again
            item.due = now;
          }
          queue_.push_back(std::move(item));
        }
      } else {
        Item item = std::move(*next);
        queue_.erase(next);
        guard.unlock();
        const Outcome outcome = TryRemove(item);
        lookForLeftovers(item.archives, item.leftAside);
        guard.lock();
        if (outcome == Outcome::Removed) {
          item.markRemoved(Clock::now());
          queue_.push_back(std::move(item));
        } else if (outcome == Outcome::Again) {
          item.due = Clock::now() + item.pause;
          item.pause = std::min(item.pause * 2, std::chrono::milliseconds(1000));
          queue_.push_back(std::move(item));
        }
      }
      busy_ = false;
      changed_.notify_all();
    }
  }

  // A program that ends waits for its own names, long enough for a client that lost its
  // connection to make a new one; and removes what other desks left, if it looked long ago.
  void finishAtExit() {
    if (!finish(std::chrono::seconds(30))) return;
    std::vector<std::pair<QByteArray, std::chrono::milliseconds>> folders;
    {
      const std::lock_guard<std::mutex> guard(looking_);
      for (const auto& [archives, look] : looks_) folders.emplace_back(archives, look.leftAside);
    }
    const std::lock_guard<std::mutex> guard(mutex_);
    for (const auto& [archives, leftAside] : folders) lookForLeftovers(archives, leftAside);
  }

  // Once a name cannot be removed, it is left to the desks that come later.
  static bool WorthAnotherTry(int error) {
    return error != EACCES && error != EPERM && error != EROFS && error != ENOTDIR &&
           error != EISDIR && error != ENAMETOOLONG && error != ELOOP;
  }

  static Outcome TryRemove(Item& item) {
    const auto removal = [&item] {
      if (RemovePath(item.path, item.folder) == 0) return Outcome::Removed;
      if (errno == ENOENT) return Outcome::Gone;
      return WorthAnotherTry(errno) ? Outcome::Again : Outcome::Kept;
    };
    if (!item.inBin) {
      const QByteArray bin = item.archives + "/.tolti";
      const QByteArray inBin = bin + "/" + NameOf(item.path);
      if ((::mkdir(bin.constData(), 0777) == 0 || errno == EEXIST) &&
          ::rename(item.path.constData(), inBin.constData()) == 0) {
        item.path = inBin;
        item.inBin = true;
      } else {
        // Removed where it is, when it cannot be moved.
        const Outcome here = removal();
        if (here != Outcome::Gone) return here;
        // Not beside the archive any more: moved by a try whose answer was lost, or removed
        // by a desk that took it for left behind.
        item.path = inBin;
        item.inBin = true;
      }
    }
    return removal();
  }

  // What a desk left moved aside and did not remove (it was killed, or its share kept
  // refusing until it ended) is removed by the desks that come later, beside the archive and
  // in the bin; but only what was there already when this desk looked before, longer ago than
  // any desk takes to remove its own. A name that another desk moved aside a moment ago is
  // never touched: looking it up while that desk removes it makes some share clients drop
  // their connection to the server.
  void lookForLeftovers(const QByteArray& archives, std::chrono::milliseconds leftAside) {
    const std::lock_guard<std::mutex> guard(looking_);
    const auto [at, first] = looks_.try_emplace(archives);
    Look& look = at->second;
    if (first) {
      look = {Clock::now(), leftAside, MovedAside(archives)};
      return;
    }
    if (look.done || Clock::now() - look.when < look.leftAside) return;
    look.done = true;
    for (const QByteArray& path : MovedAside(archives)) {
      struct stat info = {};
      if (look.names.count(path) && ::lstat(path.constData(), &info) == 0)
        RemovePath(path, S_ISDIR(info.st_mode));
    }
  }

  // The names moved aside beside the archives, and those in the bin.
  static std::set<QByteArray> MovedAside(const QByteArray& archives) {
    std::set<QByteArray> found;
    for (const QByteArray& name : NamesIn(archives).value_or(std::set<QByteArray>()))
      if (name.endsWith(".tolto")) found.insert(archives + "/" + name);
    for (const QByteArray& name : NamesIn(archives + "/.tolti").value_or(std::set<QByteArray>()))
      found.insert(archives + "/.tolti/" + name);
    return found;
  }

  const pid_t pid_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Item> queue_;
  bool busy_ = false;
  // The worker looks with the queue's mutex released; a save posted while the program exits
  // can set it looking while the exiting thread looks too.
  std::mutex looking_;
  std::map<QByteArray, Look> looks_;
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
  // A share client that lost its connection while the server made the move makes it again on
  // a new one, and answers that the name is not there. The name it was moved to is this
  // desk's alone and tells: if it is there, the move was made, and it must go like any other.
  struct stat moved = {};
  if (!UnlessBusy([&] { return MoveName(path, aside); }) &&
      !UnlessBusy([&] { return ::lstat(aside.constData(), &moved); }))
    return false;
  // What cannot be removed now (a share still answering "busy") is left to the remover too,
  // and so is seeing that what was removed is gone.
  const bool removed =
      removal == Removal::Now && UnlessBusy([&] { return RemovePath(aside, folder); });
  AsideRemover::Get().post(aside, folder, removed);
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
void ArchiveLock::SetRemovalFaultForTests(int error, std::chrono::milliseconds lasting) {
  gRemovalFault = error;
  gRemovalFaultUntil = (Clock::now() + lasting).time_since_epoch().count();
}
void ArchiveLock::SetLostMoveAnswersForTests(int moves) { gLostMoveAnswers = moves; }
void ArchiveLock::WaitForRemovals() {
  if (AsideRemover* remover = AsideRemover::IfAny()) remover->finish(std::chrono::seconds(15));
}
ArchiveLock::Timing ArchiveLock::DefaultTiming() { return Timing{}; }
ArchiveLock::WaitHook ArchiveLock::SetWaitHook(WaitHook hook) { return gWaitHook.exchange(hook); }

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
  int error = errno;
  const bool closed = ::close(fd) == 0;
  if (written) error = errno;
  if (!closed || !written) {
    MoveAsideAndRemove(path, false);
    MoveAsideAndRemove(gate, true);
    // A full disk is said as it is; any other failure counts as the share's for a moment.
    errno = error == ENOSPC || error == EDQUOT ? error : EIO;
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
  // The hook hears of a wait once it starts and once it ends, on every way out; errno is kept.
  struct Waiting {
    WaitHook hook = nullptr;
    void begin() {
      if (hook) return;
      hook = gWaitHook.load();
      if (hook) hook(true);
    }
    ~Waiting() {
      if (!hook) return;
      const int error = errno;
      hook(false);
      errno = error;
    }
  } waiting;
  for (;;) {
    if (tryCreate()) return true;
    // Only a lock that is there is worth waiting for, or a share that failed for a moment (a
    // client that lost its connection answers I/O errors until it has made a new one); a
    // folder that cannot be written is not.
    if (errno != EEXIST && errno != EIO) return false;
    const bool heldElsewhere = errno == EEXIST;
    if (Clock::now() >= nextLook) {
      nextLook = Clock::now() + std::chrono::milliseconds(500);
      if (takeOverIfStale(ReadSmallFile(QFile::encodeName(lockPath_)))) continue;
    }
    if (Clock::now() >= deadline) {
      // Held by another desk to the end, or a share that kept failing.
      errno = heldElsewhere ? EBUSY : EIO;
      return false;
    }
    waiting.begin();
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
