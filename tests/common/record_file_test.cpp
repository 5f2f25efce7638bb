/*
 * Exercises a file of fixed-size records on real files in a temporary folder: opening, moving,
 * reading, writing, appending, checked saves and block reads. Most tests write raw bytes, work on
 * them through a RecordFile, then compare the bytes left on disk. Positions count records, not
 * bytes, and an incomplete record at the end of the file is never counted. Appends from several
 * processes are tested with forked children, and the lock timing and the read fault are
 * process-wide settings that the tests put back after use.
 */
#include "common/record_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "common/archive_lock.h"
#include "support/files.h"
#include "support/print.h"
#include "support/unprivileged.h"

namespace {

constexpr int kSize = 8;

// Each test gets a new fixture and so a folder of its own, which is removed with the fixture,
// after TearDown has run.
class RecordFileTest : public ::testing::Test {
 protected:
  QString path(const QString& name = "Archivio.pro") const { return dir.filePath(name); }
  // One letter repeated over the whole record makes a shifted or half-written record show up in a
  // comparison of bytes.
  static QByteArray Record(char c) { return QByteArray(kSize, c); }
  // A failed assertion here marks the test as failed but leaves only this helper; the test body
  // goes on.
  void writeBytes(const QByteArray& bytes) { ASSERT_TRUE(WriteFileBytes(path(), bytes)); }
  // Runs `work(writer)` in `writers` processes at once (workstations), each to its end.
  static void InProcesses(int writers, const std::function<bool(int writer)>& work) {
    std::vector<pid_t> children;
    // All the children are started before the first is waited for, so that their work overlaps.
    for (int w = 0; w < writers; ++w) {
      const pid_t child = QuietFork();
      ASSERT_GE(child, 0);
      // The child must end here, or it would go on with the loop and the rest of the tests. _exit
      // also skips the exit handlers and static destructors inherited from the parent.
      if (child == 0) _exit(work(w) ? 0 : 1);
      children.push_back(child);
    }
    for (pid_t child : children) {
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
  }
  QByteArray bytesOnDisk() const { return ReadFileBytes(path()); }
  // The names a save moved aside are gone before the folder is.
  void TearDown() override { ArchiveLock::WaitForRemovals(); }
  QTemporaryDir dir;
};

TEST_F(RecordFileTest, MissingFileIsCreatedEmpty) {
  RecordFile file(path(), kSize);
  ASSERT_TRUE(file.open());
  EXPECT_TRUE(QFile::exists(path()));
  EXPECT_EQ(file.count(), 0);
  QByteArray record;
  EXPECT_FALSE(file.read(record));
  EXPECT_EQ(QFile(path()).size(), 0);
}

TEST_F(RecordFileTest, ExistingFileIsNeverTruncated) {
  const QByteArray content = Record('a') + Record('b') + "tail";
  writeBytes(content);
  {
    // The inner scope destroys the file object before the bytes are compared, so closing it is
    // covered too.
    RecordFile file(path(), kSize);
    ASSERT_TRUE(file.open());
    EXPECT_EQ(file.count(), 2);  // the partial tail is not a record
  }
  EXPECT_EQ(bytesOnDisk(), content);
}

TEST_F(RecordFileTest, OpenFailsWithoutTouchingAnything) {
  RecordFile inMissingFolder(dir.filePath("missing/Archivio.pro"), kSize);
  EXPECT_FALSE(inMissingFolder.open());
  EXPECT_FALSE(inMissingFolder.isOpen());
  // A file that is not open counts -1, which keeps it apart from an open, empty one, which counts
  // 0.
  EXPECT_EQ(inMissingFolder.count(), -1);
  EXPECT_FALSE(QFile::exists(dir.filePath("missing")));

  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  RecordFile onFolder(path("folder"), kSize);
  EXPECT_FALSE(onFolder.open());
  EXPECT_FALSE(onFolder.openForReading());

  RecordFile missing(path("Mancante.pro"), kSize);
  // Unlike open, opening for reading does not create a missing file.
  EXPECT_FALSE(missing.openForReading());
  EXPECT_FALSE(QFile::exists(path("Mancante.pro")));
}

TEST_F(RecordFileTest, ReadOnlyFileFailsToOpenButIsReadAndStaysIntact) {
  const QByteArray content = Record('a') + Record('b') + "xyz";
  writeBytes(content);
  OpenFolderToEveryone(dir.path());
  QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  // Permission bits do not stop the superuser, so the refusal can only be seen without those
  // rights. The same object must still open for reading after open has failed.
  EXPECT_TRUE(RunUnprivileged([this] {
    RecordFile file(path(), kSize);
    return !file.open() && file.openForReading() && file.count() == 2;
  }));

  // Opened for reading, nothing goes through it, also for a user allowed to write the file.
  RecordFile file(path(), kSize);
  ASSERT_TRUE(file.openForReading());
  EXPECT_FALSE(file.isWritable());
  QByteArray record;
  ASSERT_TRUE(file.seek(1));
  ASSERT_TRUE(file.read(record));
  EXPECT_EQ(record, Record('b'));
  // Back on an existing record, so that a write let through would change the content compared
  // below.
  ASSERT_TRUE(file.seek(0));
  EXPECT_FALSE(file.write(Record('c')));
  EXPECT_FALSE(file.append(Record('c')));
  file.close();
  ArchiveLock::WaitForRemovals();
  EXPECT_EQ(bytesOnDisk(), content);
  // Hidden entries are listed too, so anything left beside the archive fails the test. Removals
  // still under way are waited for first, as they could otherwise be listed.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"Archivio.pro"});
}

TEST_F(RecordFileTest, SeekReadWriteAndPosition) {
  writeBytes(Record('a') + Record('b') + Record('c'));
  RecordFile file(path(), kSize);
  ASSERT_TRUE(file.open());
  QByteArray record;
  EXPECT_EQ(file.position(), 0);
  ASSERT_TRUE(file.read(record));
  EXPECT_EQ(record, Record('a'));
  EXPECT_EQ(file.position(), 1);

  EXPECT_FALSE(file.seek(-1));
  // With three records the valid places are 0 to 3, where 3 is the end. A refused seek leaves the
  // position as it was.
  EXPECT_FALSE(file.seek(4));
  EXPECT_EQ(file.position(), 1);
  ASSERT_TRUE(file.seek(2));
  ASSERT_TRUE(file.read(record));
  EXPECT_EQ(record, Record('c'));
  EXPECT_FALSE(file.read(record));  // at the end
  EXPECT_EQ(file.position(), 3);

  ASSERT_TRUE(file.seek(1));
  ASSERT_TRUE(file.write(Record('B')));
  EXPECT_EQ(file.position(), 2);
  ASSERT_TRUE(file.seek(3));  // the end: a write appends
  ASSERT_TRUE(file.write(Record('d')));
  EXPECT_EQ(file.count(), 4);
  EXPECT_FALSE(file.write(QByteArray(kSize - 1, 'e')));  // only whole records
  file.close();
  EXPECT_FALSE(file.isOpen());
  EXPECT_EQ(bytesOnDisk(), Record('a') + Record('B') + Record('c') + Record('d'));
}

// The file has 11 bytes, one record and a tail of 3. The new record goes to byte 8, over the tail;
// placed at byte 11 it would be out of step with the record size.
TEST_F(RecordFileTest, AppendOverwritesAPartialTail) {
  writeBytes(Record('a') + "par");
  RecordFile file(path(), kSize);
  ASSERT_TRUE(file.open());
  ASSERT_TRUE(file.append(Record('b')));
  EXPECT_EQ(file.position(), 2);
  EXPECT_EQ(file.count(), 2);
  file.close();
  EXPECT_EQ(bytesOnDisk(), Record('a') + Record('b'));
}

TEST_F(RecordFileTest, WriteAtTheEndOverwritesAPartialTail) {
  writeBytes(Record('a') + "par");
  RecordFile file(path(), kSize);
  ASSERT_TRUE(file.open());
  // The count leaves out the tail, so this is place 1, byte 8, and not the physical end of the
  // file.
  ASSERT_TRUE(file.seek(file.count()));
  ASSERT_TRUE(file.write(Record('b')));
  file.close();
  EXPECT_EQ(bytesOnDisk(), Record('a') + Record('b'));
}

// Several processes (workstations) appending at once keep every record, whole.
TEST_F(RecordFileTest, ConcurrentAppendsKeepEveryRecord) {
  constexpr int kWriters = 4;
  constexpr int kRecords = 500;
  // Two digits for the writer and six for its sequence number: writer 3 with n 42 gives 03000042.
  auto recordOf = [](int writer, int n) {
    return QByteArray::number(writer).rightJustified(2, '0') +
           QByteArray::number(n).rightJustified(kSize - 2, '0');
  };
  InProcesses(kWriters, [&](int w) {
    // Each process opens the file for itself, so the appends have to be kept apart between
    // processes, not just within one object.
    RecordFile file(path(), kSize);
    bool ok = file.open();
    for (int n = 0; ok && n < kRecords; ++n) ok = file.append(recordOf(w, n));
    return ok;
  });

  RecordFile file(path(), kSize);
  ASSERT_TRUE(file.open());
  ASSERT_EQ(file.count(), kWriters * kRecords);
  // 2000 records of 8 bytes make exactly 16000: no gap and no partial record at the end.
  EXPECT_EQ(QFile(path()).size(), kWriters * kRecords * kSize);
  // The number expected next from each writer; a lost, repeated or reordered record breaks the
  // match.
  int next[kWriters] = {};
  QByteArray record;
  while (file.read(record)) {
    const int w = record.left(2).toInt();
    ASSERT_TRUE(w >= 0 && w < kWriters) << record.constData();
    // Each writer's records arrive in its own order.
    ASSERT_EQ(record, recordOf(w, next[w])) << record.constData();
    ++next[w];
  }
  for (int w = 0; w < kWriters; ++w) EXPECT_EQ(next[w], kRecords) << w;
}

// Records that take their content from their place, decided under the append's lock, as a
// document's number is: processes appending at once give every place its own record.
TEST_F(RecordFileTest, ConcurrentCheckedAppendsSeeTheirOwnPlace) {
  constexpr int kWriters = 4;
  constexpr int kRecords = 200;
  // Replaces the caller's record with the number of the place it is about to take, so place 42
  // holds 00000042. It refuses if a record is already stored there, which an append must not meet.
  const auto numbered = [](qint64 index, const QByteArray& stored, QByteArray& mine) {
    mine = QByteArray::number(index).rightJustified(kSize, '0');
    return stored.isEmpty();
  };
  InProcesses(kWriters, [&](int) {
    RecordFile file(path(), kSize);
    bool ok = file.open();
    for (int n = 0; ok && n < kRecords; ++n) {
      // A placeholder of the right size; if it reached the disk, the comparison below would fail.
      QByteArray record = Record('?');
      ok = file.appendChecked(record, numbered) == RecordFile::Checked::Written;
    }
    return ok;
  });
  RecordFile file(path(), kSize);
  ASSERT_TRUE(file.open());
  ASSERT_EQ(file.count(), kWriters * kRecords);
  QByteArray record;
  // Two processes given the same place would leave a number missing or repeated, and the record
  // would no longer match its index.
  for (qint64 index = 0; file.read(record); ++index)
    ASSERT_EQ(record, QByteArray::number(index).rightJustified(kSize, '0'));
}

// A checked overwrite sees the record on disk under the lock; a refusal writes nothing and
// leaves the lock free for the next save.
TEST_F(RecordFileTest, CheckedWriteSeesTheStoredRecordUnderTheLockAndMayRefuse) {
  using namespace std::chrono_literals;
  writeBytes(Record('a') + Record('b'));
  RecordFile file(path(), kSize);
  ASSERT_TRUE(file.open());
  writeBytes(Record('a') + Record('c'));  // another desk, after this one opened the file
  // The short wait makes the second lock, tried inside the check, give up quickly while the first
  // is held.
  ArchiveLock::SetTimingForTests({.wait = 100ms, .staleAge = 30s});
  QByteArray seen;
  bool lockHeld = false;
  // Builds a check that notes the stored record and tries to take the same archive's lock through
  // a second object. That attempt failing shows that the check runs with the lock held.
  const auto look = [&](bool accept) {
    return [&, accept](qint64 index, const QByteArray& stored, QByteArray&) {
      EXPECT_EQ(index, 1);
      seen = stored;
      ArchiveLock other(path());
      lockHeld = !other.acquire();
      return accept;
    };
  };
  QByteArray record = Record('d');
  ASSERT_TRUE(file.seek(1));
  EXPECT_EQ(file.writeChecked(record, look(false)), RecordFile::Checked::Refused);
  // The record is c, written after this file was opened, and not the b that was there at opening.
  EXPECT_EQ(seen, Record('c'));
  EXPECT_TRUE(lockHeld);
  EXPECT_EQ(bytesOnDisk(), Record('a') + Record('c'));
  // A refusal leaves the position on the record; a successful write moves it to the next.
  EXPECT_EQ(file.position(), 1);

  ASSERT_TRUE(file.seek(1));
  EXPECT_EQ(file.writeChecked(record, look(true)), RecordFile::Checked::Written);
  EXPECT_EQ(bytesOnDisk(), Record('a') + Record('d'));
  EXPECT_EQ(file.position(), 2);
  // At the end there is no stored record; a check that changes the size fails the write.
  EXPECT_EQ(file.appendChecked(record,
                               [&](qint64 index, const QByteArray& stored, QByteArray& mine) {
                                 EXPECT_EQ(index, 2);
                                 EXPECT_TRUE(stored.isEmpty());
                                 // Nine bytes instead of eight: the write fails although the check
                                 // accepts, and the file stays as it was.
                                 mine += 'x';
                                 return true;
                               }),
            RecordFile::Checked::Failed);
  EXPECT_EQ(bytesOnDisk(), Record('a') + Record('d'));
  ArchiveLock::SetTimingForTests(ArchiveLock::DefaultTiming());
  // Succeeds only if the refused and the failed save have both let go of the lock.
  EXPECT_TRUE(file.append(Record('e')));
}

}  // namespace

namespace {

// A block read is all or nothing: asking for two records when one is left fails and does not move
// the position.
TEST_F(RecordFileTest, BlockReadTakesWholeRecordsOnly) {
  writeBytes(Record('a') + Record('b') + Record('c') + "partial");
  RecordFile file(path(), kSize);
  ASSERT_TRUE(file.open());
  QByteArray block(2 * kSize, '\0');
  ASSERT_TRUE(file.readRecords(block.data(), 2));
  EXPECT_EQ(block, Record('a') + Record('b'));
  EXPECT_EQ(file.position(), 2);
  // Only one whole record is left: the partial tail is not a record.
  EXPECT_FALSE(file.readRecords(block.data(), 2));
  EXPECT_EQ(file.position(), 2);
  ASSERT_TRUE(file.readRecords(block.data(), 1));
  EXPECT_EQ(block.left(kSize), Record('c'));
}

TEST_F(RecordFileTest, ReadInBlocksHandsEveryRecordOnceInOrder) {
  // Records of 1000 bytes: a block holds 1048 of them, so 2500 make three blocks.
  constexpr int kBig = 1000;
  // The blocks hold 1048, 1048 and 404 records, so they start at 0, 1048 and 2096.
  constexpr qint64 kRecords = 2500;
  QByteArray bytes;
  // The letters repeat every 26 records and 1048 is not a multiple of 26, so a block handed over
  // in the wrong place shows: the second has to begin with i.
  for (qint64 i = 0; i < kRecords; ++i) bytes += QByteArray(kBig, char('a' + i % 26));
  writeBytes(bytes);
  RecordFile file(path(), kBig);
  ASSERT_TRUE(file.open());
  const auto read = [&](qint64 stopAfter, std::vector<qint64>& firsts) {
    qint64 next = 0;
    return ReadInBlocks(file, kRecords, [&](const char* records, qint64 first, qint64 n) {
      firsts.push_back(first);
      EXPECT_EQ(first, next);
      for (qint64 i = 0; i < n; ++i)
        EXPECT_EQ(records[i * kBig], char('a' + (first + i) % 26)) << first + i;
      next = first + n;
      // Returning false ends the reading early. With a limit of 1 the first block already reaches
      // 1048, so no second one is asked for.
      return next < stopAfter;
    });
  };
  std::vector<qint64> firsts;
  EXPECT_TRUE(read(kRecords, firsts));
  EXPECT_EQ(firsts, (std::vector<qint64>{0, 1048, 2096}));
  firsts.clear();
  EXPECT_TRUE(read(1, firsts));  // stopped after the first block: not a failure
  EXPECT_EQ(firsts, std::vector<qint64>{0});
  // A bad spot in the second block: the first is handed over, then the failure.
  RecordFile::SetReadFaultForTests(1500 * kBig);
  firsts.clear();
  // The fault lies at byte 1,500,000, within the second block, which covers bytes 1,048,000 to
  // 2,095,999. None of that block is handed over, not even the records before the fault.
  EXPECT_FALSE(read(kRecords, firsts));
  // The fault is set on the class, not on this file, so it is cleared before other reads can meet
  // it.
  RecordFile::SetReadFaultForTests(-1);
  EXPECT_EQ(firsts, std::vector<qint64>{0});
}

}  // namespace
