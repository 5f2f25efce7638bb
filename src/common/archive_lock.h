#pragma once
// The lock that desks sharing the program's folder take before they write a record: a file
// beside the archive ("Clienti.pro.lck") that names its owner, made under a gate, the folder
// "Clienti.pro.lck.d". Creating a folder that must not exist is decided by the file server
// itself on every kind of share (some clients turn an exclusive file create into one that
// truncates), so the lock holds across desks, where byte-range locks may stay on the desk
// that took them.
//
// A lock left by a desk that died is taken over: within a fraction of a second when it was
// taken on this machine by a process that no longer exists, otherwise once the file server's
// clock says it (or a gate left without its file) is older than any write could take.
#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

class ArchiveLock {
 public:
  explicit ArchiveLock(const QString& archivePath);
  // Releases the lock if it is still held.
  ~ArchiveLock();
  ArchiveLock(const ArchiveLock&) = delete;
  ArchiveLock& operator=(const ArchiveLock&) = delete;

  // Waits for the lock; false when another desk held it past the wait (errno EBUSY) or it
  // could not be made (errno says why: a folder that is not writable, a full disk, EIO for a
  // share that kept failing throughout).
  bool acquire();
  // Whether the lock file is still the one this object created (nobody took it over).
  bool stillHeld() const;
  // Removes the lock file; false when it was no longer ours.
  bool release();

  const QString& lockPath() const { return lockPath_; }

  struct Timing {
    std::chrono::milliseconds wait{8000};  // how long a save waits for another desk
    std::chrono::seconds staleAge{30};     // a lock older than this was left by a dead desk
    // A name moved aside that is still there after this was left by a desk that ended.
    std::chrono::milliseconds leftAside{30000};
  };
  static void SetTimingForTests(const Timing& timing);
  // For `lasting`, the removals of what was moved aside fail with `error`, as on a share that
  // answers "busy" or has lost its connection; with 0 they answer done and leave the name, as
  // a share does while another desk has it open.
  static void SetRemovalFaultForTests(int error, std::chrono::milliseconds lasting);
  // The next `moves` lock files or gates moved aside are moved and answered "no such file", as
  // by a share client that made a move again after losing the answer to it.
  static void SetLostMoveAnswersForTests(int moves);
  // Lock files and gates that were moved aside are removed in the background, in the folder
  // ".tolti" beside the archive; this waits until they are gone (at exit the program does it
  // by itself, for up to half a minute).
  static void WaitForRemovals();
  static Timing DefaultTiming();

  // Told on the waiting thread when a lock that could not be had at once starts being waited
  // for (true) and when that wait ends, had or not (false), so that the program can show it is
  // waiting. Returns the hook it replaces.
  using WaitHook = void (*)(bool waiting);
  static WaitHook SetWaitHook(WaitHook hook);

 private:
  bool tryCreate();
  // `seen`: the lock file's content, none when it could not be read.
  bool takeOverIfStale(const std::optional<QByteArray>& seen);

  QString lockPath_;
  QString gatePath_;
  QByteArray token_;
  bool held_ = false;
};
