// Writes that two desks on one shared folder can make at once: the lock beside the archive, a
// desk whose view of the file size lags, a lock that is never released, a lock left by a desk
// that died.
#include "common/archive_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "common/record_file.h"
#include "support/files.h"
#include "support/print.h"
#include "support/quiet_fork.h"
#include "support/small_disk.h"
#include "support/unprivileged.h"

namespace {

using namespace std::chrono_literals;

constexpr int kSize = 8;

QByteArray Record(char c) { return QByteArray(kSize, c); }

// The waits the hook heard of, in order: true as one starts, false as it ends.
std::vector<bool>& WaitsHeard() {
  static std::vector<bool> heard;
  return heard;
}
void HearWait(bool waiting) { WaitsHeard().push_back(waiting); }

QByteArray ThisHost() {
  char name[256] = {};
  gethostname(name, sizeof name - 1);
  return name;
}

class ArchiveLockTest : public ::testing::Test {
 protected:
  void SetUp() override { ArchiveLock::SetTimingForTests({.wait = 300ms, .staleAge = 30s}); }
  void TearDown() override {
    ArchiveLock::SetTimingForTests(ArchiveLock::DefaultTiming());
    RecordFile::SetStaleCountForTests(0);
    ArchiveLock::WaitForRemovals();  // the names moved aside go before the folder does
  }
  QString archive() const { return dir.filePath("Clienti.pro"); }
  // Another desk that takes the archive's lock and holds it until it is killed: its pid, or
  // -1 when it could not take it.
  pid_t holdLockElsewhere() const {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t holder = QuietFork();
    if (holder == 0) {
      ArchiveLock lock(archive());
      const char held = lock.acquire() ? 'y' : 'n';
      (void)!write(ready[1], &held, 1);
      for (;;) pause();
    }
    char held = 0;
    const bool holding = holder > 0 && read(ready[0], &held, 1) == 1 && held == 'y';
    ::close(ready[0]);
    ::close(ready[1]);
    if (holder > 0 && !holding) {
      kill(holder, SIGKILL);
      waitpid(holder, nullptr, 0);
    }
    return holding ? holder : -1;
  }
  QString lockFile() const { return archive() + ".lck"; }
  QString gate() const { return lockFile() + ".d"; }
  bool append(char c) {
    RecordFile file(archive(), kSize);
    return file.open() && file.append(Record(c));
  }
  // Only the archive and its lock (when one is expected) are in the folder, gate included;
  // the bin where what was moved aside is removed stays, empty.
  QStringList folder() const {
    ArchiveLock::WaitForRemovals();
    const auto entries = [](const QString& path) {
      return QDir(path).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
    };
    QStringList left = entries(dir.path());
    if (left.removeAll(".tolti") > 0 && !entries(dir.filePath(".tolti")).isEmpty())
      left << "(.tolti not empty)";
    return left;
  }
  QTemporaryDir dir;
};

TEST_F(ArchiveLockTest, AnAppendTakesAndReleasesTheLockBesideTheArchive) {
  ASSERT_TRUE(append('a'));
  ArchiveLock lock(archive());
  ASSERT_TRUE(lock.acquire());
  EXPECT_TRUE(QFile::exists(lockFile()));
  EXPECT_TRUE(ReadFileBytes(lockFile()).startsWith("movira " + ThisHost() + " "));
  EXPECT_TRUE(lock.stillHeld());
  // A second writer of this very process waits like any other desk.
  EXPECT_FALSE(append('b'));
  EXPECT_TRUE(lock.release());
  EXPECT_TRUE(append('b'));
  EXPECT_EQ(ReadFileBytes(archive()), Record('a') + Record('b'));
  EXPECT_EQ(folder(), QStringList{"Clienti.pro"});
}

TEST_F(ArchiveLockTest, ASizeThatLagsBehindNeverPutsARecordOverAnother) {
  for (int behind : {1, 3, 10}) {
    SCOPED_TRACE(behind);
    ASSERT_TRUE(WriteFileBytes(archive(), Record('a') + Record('b') + Record('c') + "par"));
    RecordFile::SetStaleCountForTests(behind);
    RecordFile file(archive(), kSize);
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.append(Record('z')));
    EXPECT_EQ(file.position(), 4);
    EXPECT_EQ(ReadFileBytes(archive()), Record('a') + Record('b') + Record('c') + Record('z'));
    // An overwrite is refused past the true end, and lands where it is told within it.
    ASSERT_TRUE(file.seek(1));
    ASSERT_TRUE(file.write(Record('y')));
    EXPECT_EQ(ReadFileBytes(archive()), Record('a') + Record('y') + Record('c') + Record('z'));
  }
}

TEST_F(ArchiveLockTest, ALockNeverReleasedMakesTheWriteGiveUpUntilItsHolderDies) {
  ASSERT_TRUE(append('a'));
  const pid_t holder = holdLockElsewhere();
  ASSERT_GT(holder, 0);
  const QByteArray heldLock = ReadFileBytes(lockFile());

  EXPECT_FALSE(append('b'));
  {
    RecordFile file(archive(), kSize);
    ASSERT_TRUE(file.open());
    EXPECT_FALSE(file.write(Record('x')));  // an overwrite waits the same
  }
  EXPECT_EQ(ReadFileBytes(archive()), Record('a'));
  EXPECT_EQ(ReadFileBytes(lockFile()), heldLock);

  // The desk dies with the lock: its lock is taken over at once.
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_TRUE(append('b'));
  EXPECT_EQ(ReadFileBytes(archive()), Record('a') + Record('b'));
  EXPECT_EQ(folder(), QStringList{"Clienti.pro"});
}

// A missing archive is created under the lock: some share clients create a file by replacing
// whatever has that name, and would empty an archive another desk made and wrote a moment
// after this desk found none. An archive that is there opens at once, lock or not.
TEST_F(ArchiveLockTest, AMissingArchiveIsCreatedOnlyUnderTheLock) {
  const pid_t holder = holdLockElsewhere();
  ASSERT_GT(holder, 0);

  RecordFile missing(archive(), kSize);
  EXPECT_FALSE(missing.open());
  EXPECT_FALSE(QFile::exists(archive()));

  ASSERT_TRUE(WriteFileBytes(archive(), Record('a')));  // made by the desk holding the lock
  RecordFile existing(archive(), kSize);
  ASSERT_TRUE(existing.open());
  EXPECT_EQ(existing.count(), 1);
  existing.close();

  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  ASSERT_TRUE(QFile::remove(archive()));
  ASSERT_TRUE(missing.open());
  EXPECT_EQ(missing.count(), 0);
  missing.close();
  EXPECT_EQ(folder(), QStringList{"Clienti.pro"});
}

// Another desk that holds the lock past the wait is told apart from a folder that cannot be
// written or a full disk: the program says the archive is in use, not that the folder lacks
// privileges. The hook hears of each wait as it starts and as it ends, so the windows can show
// it; a failure that is not another desk's is told at once, without a wait.
TEST_F(ArchiveLockTest, AWriteHeldOffPastTheWaitIsToldApartFromTheFolderAndItsWaitIsHeard) {
  const ArchiveLock::WaitHook program = ArchiveLock::SetWaitHook(HearWait);
  WaitsHeard().clear();
  const pid_t holder = holdLockElsewhere();
  ASSERT_GT(holder, 0);
  RecordFile missing(archive(), kSize);
  EXPECT_FALSE(missing.open());
  EXPECT_EQ(missing.failure(), ArchiveFailure::Busy);
  ASSERT_TRUE(WriteFileBytes(archive(), Record('a')));  // made by the desk holding the lock
  RecordFile file(archive(), kSize);
  ASSERT_TRUE(file.open());
  EXPECT_FALSE(file.append(Record('b')));
  EXPECT_EQ(file.failure(), ArchiveFailure::Busy);
  ASSERT_TRUE(file.seek(0));
  EXPECT_FALSE(file.write(Record('x')));
  EXPECT_EQ(file.failure(), ArchiveFailure::Busy);
  EXPECT_EQ(WaitsHeard(), (std::vector<bool>{true, false, true, false, true, false}));
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_TRUE(file.append(Record('b')));
  EXPECT_EQ(ReadFileBytes(archive()), Record('a') + Record('b'));
  file.close();

  // A missing archive and a write in a folder that is not there, or that cannot be written, or
  // on a full disk: the folder's failure, told without waiting.
  const auto failsForTheFolder = [](const QString& folder, bool canMakeAFile, QString& found) {
    WaitsHeard().clear();
    RecordFile made(folder + "/Manca.pro", kSize);
    if (made.open() != canMakeAFile) found += "a missing archive opened or not; ";
    if (!canMakeAFile && made.failure() != ArchiveFailure::Access)
      found += "a missing archive not made said busy; ";
    RecordFile existing(folder + "/Clienti.pro", kSize);
    if (existing.open() && existing.append(Record('z'))) found += "a record was written; ";
    if (existing.failure() != ArchiveFailure::Access) found += "a write said busy; ";
    if (!WaitsHeard().empty()) found += "it waited; ";
    return found.isEmpty();
  };
  QString found;
  EXPECT_TRUE(failsForTheFolder(dir.filePath("manca"), false, found)) << found.toStdString();

  const QString readOnly = dir.filePath("sola-lettura");
  ASSERT_TRUE(QDir().mkdir(readOnly));
  ASSERT_TRUE(WriteFileBytes(readOnly + "/Clienti.pro", Record('a')));
  OpenFolderToEveryone(dir.path());
  QFile::setPermissions(readOnly + "/Clienti.pro", QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ReadOther | QFile::WriteOther);
  QFile::setPermissions(readOnly,
                        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
  EXPECT_TRUE(RunUnprivileged([&] {
    QString found;
    const bool told = failsForTheFolder(readOnly, false, found);
    if (!told) std::printf("a folder that cannot be written: %s\n", qPrintable(found));
    std::fflush(stdout);
    return told;
  }));
  EXPECT_EQ(ReadFileBytes(readOnly + "/Clienti.pro"), Record('a'));
  QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  const QString small = dir.filePath("disco");
  ASSERT_TRUE(QDir().mkdir(small));
  const SmallDiskResult result = RunOnSmallDisk(
      small, 256,
      [&](QString& found) {
        if (!WriteFileBytes(small + "/Clienti.pro", Record('a')) || !FillDisk(small))
          return void(found = "could not prepare the full disk");
        // On a full disk an empty file may still be made, with no lock.
        failsForTheFolder(small, true, found);
        if (ReadFileBytes(small + "/Clienti.pro") != Record('a')) found += "the archive changed; ";
        ArchiveLock::WaitForRemovals();
      },
      &found);
  // Only where the machine lets a tmpfs be mounted.
  if (result != SmallDiskResult::Unavailable) {
    EXPECT_EQ(result, SmallDiskResult::Passed) << "a full disk: " << found.toStdString();
  }
  ArchiveLock::SetWaitHook(program);
}

TEST_F(ArchiveLockTest, AnotherDesksLockIsTakenOverOnlyOnceTheServerSaysItIsOld) {
  struct Case {
    qint64 ageSeconds;
    bool takenOver;
  };
  for (const Case c : {Case{5, false}, Case{29, false}, Case{60, true}, Case{3600, true}}) {
    SCOPED_TRACE(c.ageSeconds);
    ASSERT_TRUE(WriteFileBytes(archive(), Record('a')));
    ASSERT_TRUE(WriteFileBytes(lockFile(), "movira altro-pc 4242 abc\n"));
    QFile lock(lockFile());
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-c.ageSeconds),
                                 QFileDevice::FileModificationTime));
    lock.close();
    EXPECT_EQ(append('b'), c.takenOver);
    EXPECT_EQ(ReadFileBytes(archive()), c.takenOver ? Record('a') + Record('b') : Record('a'));
    EXPECT_EQ(QFile::exists(lockFile()), !c.takenOver);
    QFile::remove(lockFile());
  }
  EXPECT_EQ(folder(), QStringList{"Clienti.pro"});
}

// The gate alone holds the lock: a desk that died between its two steps leaves one without a
// lock file, and a share client that turns an exclusive file create into a truncating one lets
// two desks make the lock file at once, never the gate.
TEST_F(ArchiveLockTest, AGateWithoutALockFileHoldsOffOtherDesksUntilTheServerSaysItIsOld) {
  for (const qint64 ageSeconds : {5, 60}) {
    SCOPED_TRACE(ageSeconds);
    const bool takenOver = ageSeconds > 30;
    ASSERT_TRUE(WriteFileBytes(archive(), Record('a')));
    ASSERT_TRUE(QDir().mkdir(gate()));
    const timespec past = {time(nullptr) - ageSeconds, 0};
    const timespec times[2] = {past, past};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(gate()).constData(), times, 0), 0);
    EXPECT_EQ(append('b'), takenOver);
    EXPECT_EQ(ReadFileBytes(archive()), takenOver ? Record('a') + Record('b') : Record('a'));
    const QStringList left =
        takenOver ? QStringList{"Clienti.pro"} : QStringList{"Clienti.pro", "Clienti.pro.lck.d"};
    EXPECT_EQ(folder(), left);
    QDir().rmdir(gate());
  }
}

// A share client that loses its connection while the server moves the lock aside makes the
// move again on a new connection and answers "no such file": the lock is released all the
// same, the save is reported done, and nothing moved aside stays beside the archive.
TEST_F(ArchiveLockTest, AMoveAsideWhoseAnswerWasLostStillReleasesTheLockAndLeavesNothing) {
  struct Case {
    const char* lost;
    int moves;
  };
  for (const Case c : {Case{"lock file", 1}, Case{"lock file and gate", 2}}) {
    SCOPED_TRACE(c.lost);
    QFile::remove(archive());
    ASSERT_TRUE(append('a'));
    ArchiveLock::SetLostMoveAnswersForTests(c.moves);
    EXPECT_TRUE(append('b'));
    ArchiveLock::SetLostMoveAnswersForTests(0);
    EXPECT_TRUE(append('c'));  // the next save finds the lock free
    EXPECT_EQ(ReadFileBytes(archive()), Record('a') + Record('b') + Record('c'));
    EXPECT_EQ(folder(), QStringList{"Clienti.pro"});
  }
}

// What a desk left moved aside (it was killed, or its share kept refusing) goes with a later
// desk's save, once that desk has seen it there longer than any desk takes to remove its own;
// a name another desk moved aside a moment ago is never touched, since looking it up while
// that desk removes it makes some share clients drop their connection.
TEST_F(ArchiveLockTest, WhatAnotherDeskLeftMovedAsideGoesOnlyOnceItHasBeenThereAWhile) {
  ArchiveLock::SetTimingForTests({.wait = 300ms, .staleAge = 30s, .leftAside = 300ms});
  struct Name {
    const char* path;
    bool folder;
    bool beforeFirstSave;  // there already when this desk first looked
  };
  const Name names[] = {
      {".tolti/Clienti.pro.lck.d.1a2b.tolto", true, true},
      {".tolti/Clienti.pro.lck.3c4d.tolto", false, true},
      {"Clienti.pro.lck.d.5e6f.tolto", true, true},
      {"Clienti.pro.lck.7a8b.tolto", false, true},
      {".tolti/Clienti.pro.lck.d.9c0d.tolto", true, false},
      {"Clienti.pro.lck.d.e1f2.tolto", true, false},
  };
  const auto make = [&](bool beforeFirstSave) {
    for (const Name& name : names) {
      if (name.beforeFirstSave != beforeFirstSave) continue;
      if (name.folder)
        ASSERT_TRUE(QDir(dir.path()).mkpath(name.path));
      else
        ASSERT_TRUE(WriteFileBytes(dir.filePath(name.path), "movira x 1 2\n"));
    }
  };
  const auto left = [&] {
    QStringList there;
    for (const Name& name : names)
      if (QFileInfo::exists(dir.filePath(name.path))) there << name.path;
    return there;
  };
  QStringList old, recent;
  for (const Name& name : names) (name.beforeFirstSave ? old : recent) << name.path;

  make(true);
  ASSERT_TRUE(append('a'));
  ArchiveLock::WaitForRemovals();
  EXPECT_EQ(left(), old);  // another desk may be removing them right now
  make(false);

  QThread::msleep(400);
  ASSERT_TRUE(append('b'));
  ArchiveLock::WaitForRemovals();
  EXPECT_EQ(left(), recent);
  EXPECT_EQ(ReadFileBytes(archive()), Record('a') + Record('b'));
  for (const Name& name : names)
    if (!name.beforeFirstSave) QDir(dir.path()).rmdir(name.path);
  EXPECT_EQ(folder(), QStringList{"Clienti.pro"});
}

// Saves keep releasing locks while the remover waits for the next name it is to look at: its
// list grows meanwhile and is moved in memory again and again. Every name still goes, and the
// remover never reads where the list was (the address checker of `make sanitize` stops the
// desk when it does). Each desk is a process of its own, with a remover whose list starts
// empty and so moves most often.
TEST_F(ArchiveLockTest, LocksReleasedWhileTheRemoverWaitsAreAllRemoved) {
  struct Desk {
    QTemporaryDir shared;
    pid_t pid = -1;
  };
  Desk desks[4];
  for (Desk& desk : desks) {
    const QString path = desk.shared.filePath("Clienti.pro");
    desk.pid = QuietFork();
    ASSERT_GE(desk.pid, 0);
    if (desk.pid == 0) {
      // A share answering "busy" for a while: each name is tried again later, so the remover
      // spends its time waiting for the next one due.
      ArchiveLock::SetRemovalFaultForTests(EBUSY, 400ms);
      // Many releases, however slow the machine: at least while the share stays busy.
      const auto until = std::chrono::steady_clock::now() + 400ms;
      for (int released = 0; released < 40 || std::chrono::steady_clock::now() < until;
           ++released) {
        ArchiveLock lock(path);
        if (!lock.acquire() || !lock.release()) std::exit(1);
        // Saves a moment apart, as desks make them: the remover is back to waiting.
        std::this_thread::sleep_for(300us);
      }
      std::exit(0);  // as a program ends: it waits for its removals
    }
  }
  for (Desk& desk : desks) {
    int status = 0;
    ASSERT_EQ(waitpid(desk.pid, &status, 0), desk.pid);
    ASSERT_TRUE(WIFEXITED(status)) << "stopped by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(
        QDir(desk.shared.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{".tolti"});
    EXPECT_TRUE(QDir(desk.shared.filePath(".tolti"))
                    .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
  }
}

// A program that ends normally waits until what its saves moved aside is gone, even when the
// share refuses the removals for a while: busy, a client that lost its connection (I/O
// errors), a name still being removed (invalid argument), a folder not yet seen empty, or a
// removal answered done while another desk has the name open, which the server then forgets.
TEST_F(ArchiveLockTest, AProgramThatEndsLeavesNothingBehindWhenTheShareRefusesForAWhile) {
  struct Desk {
    int error;
    QTemporaryDir shared;
    pid_t pid = -1;
  };
  Desk desks[] = {{EBUSY}, {EIO}, {EINVAL}, {ENOTEMPTY}, {0}};
  for (Desk& desk : desks) {  // side by side: each waits seconds at its end
    const QString path = desk.shared.filePath("Clienti.pro");
    desk.pid = QuietFork();
    ASSERT_GE(desk.pid, 0);
    if (desk.pid == 0) {
      ArchiveLock::SetRemovalFaultForTests(desk.error, 700ms);
      RecordFile file(path, kSize);
      bool ok = file.open();
      for (char c : {'a', 'b', 'c'}) ok = ok && file.append(Record(c));
      file.close();
      std::exit(ok ? 0 : 1);  // as a program ends: what it still has to remove, it waits for
    }
  }
  for (Desk& desk : desks) {
    SCOPED_TRACE(desk.error ? strerror(desk.error) : "answered done, name kept");
    int status = 0;
    ASSERT_EQ(waitpid(desk.pid, &status, 0), desk.pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadFileBytes(desk.shared.filePath("Clienti.pro")),
              Record('a') + Record('b') + Record('c'));
    QStringList left;
    QDirIterator it(desk.shared.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) left << QDir(desk.shared.path()).relativeFilePath(it.next());
    left.sort();
    EXPECT_EQ(left, (QStringList{".tolti", "Clienti.pro"}));
  }
}

}  // namespace
