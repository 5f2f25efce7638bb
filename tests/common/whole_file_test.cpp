// Whole-file writes: the old file stays whole unless the new one is wholly on the disk.
#include "common/whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

#include "support/files.h"
#include "support/small_disk.h"
#include "support/unprivileged.h"

namespace {

// Gives each test its own temporary folder, so the list of entries shows exactly what a write left
// there.
class WholeFileTest : public ::testing::Test {
 protected:
  // The simulated fault outlives the call that meets it. Clearing it here covers a test that an
  // ASSERT ended early.
  void TearDown() override { SetWholeFileFaultForTests(-1, 0); }
  QString file(const QString& name) const { return dir.filePath(name); }
  // Nothing but the named files: no temporary file stays behind.
  QStringList entries() const {
    // Hidden entries are listed as well, so a temporary file with a name starting with a dot would
    // be found. Sorting by name keeps the comparison steady.
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }
  QTemporaryDir dir;
};

TEST_F(WholeFileTest, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
  QString reason;
  ASSERT_TRUE(ReplaceFileContents(file("a.ini"), "primo", &reason)) << reason.toStdString();
  EXPECT_EQ(ReadFileBytes(file("a.ini")), "primo");

  // A mode set on purpose, so that a new file made with default permissions is unlikely to match
  // by chance.
  ASSERT_EQ(::chmod(QFile::encodeName(file("a.ini")).constData(), 0640), 0);
  const QByteArray big(300 * 1024, 'z');  // beyond the writer's buffer
  ASSERT_TRUE(ReplaceFileContents(file("a.ini"), big, &reason)) << reason.toStdString();
  EXPECT_EQ(ReadFileBytes(file("a.ini")), big);
  struct stat info = {};
  ASSERT_EQ(::stat(QFile::encodeName(file("a.ini")).constData(), &info), 0);
  // The mask drops the file type bits of st_mode and leaves the permission bits to compare.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(entries(), QStringList{"a.ini"});
}

// Writing through a link must change its target. Renaming a new file over the link itself would
// turn it into a plain file and leave the target with the old text.
TEST_F(WholeFileTest, ALinkKeepsPointingAtTheReplacedFile) {
  ASSERT_TRUE(WriteFileBytes(file("vero.ini"), "vecchio"));
  ASSERT_TRUE(QFile::link(file("vero.ini"), file("link.ini")));
  // The reason is optional: a null pointer is accepted here.
  ASSERT_TRUE(ReplaceFileContents(file("link.ini"), "nuovo", nullptr));
  EXPECT_TRUE(QFileInfo(file("link.ini")).isSymLink());
  EXPECT_EQ(ReadFileBytes(file("vero.ini")), "nuovo");
}

TEST_F(WholeFileTest, AWriteThatFailsAnywhereLeavesTheOldFileAndNoTrace) {
  const QByteArray old = "[Sezione]\r\nChiave=valore che deve restare\r\n";
  struct Case {
    // How many bytes go through before the simulated error: with 199999 of 200000, just the last
    // byte is refused.
    qint64 bytesBeforeFailure;
    int error;
    qint64 size;
  };
  const Case cases[] = {
      {0, ENOSPC, 40},  // a small file fails only when its buffer goes out
      {0, EIO, 40},
      {10, ENOSPC, 40},
      {70000, ENOSPC, 200000},   // part-way through a large one
      {199999, EDQUOT, 200000},  // on its very last byte
  };
  for (const Case& c : cases) {
    // Put back for each case, so that damage done by one case does not make the next ones fail
    // too.
    ASSERT_TRUE(WriteFileBytes(file("Movira.ini"), old));
    SetWholeFileFaultForTests(c.bytesBeforeFailure, c.error);
    QString reason;
    EXPECT_FALSE(ReplaceFileContents(file("Movira.ini"), QByteArray(c.size, 'n'), &reason))
        << c.bytesBeforeFailure;
    // The reason has to name the file, since it is what the user can be told.
    EXPECT_TRUE(reason.contains("Movira.ini")) << reason.toStdString();
    EXPECT_EQ(ReadFileBytes(file("Movira.ini")), old) << c.bytesBeforeFailure;
    EXPECT_EQ(entries(), QStringList{"Movira.ini"}) << c.bytesBeforeFailure;
  }
}

// The producer writes "mezzo" and then returns false. Its bytes were accepted, yet giving up must
// still discard them.
TEST_F(WholeFileTest, AProducerThatGivesUpLeavesTheOldFile) {
  ASSERT_TRUE(WriteFileBytes(file("Clienti.xls"), "buono"));
  EXPECT_FALSE(ReplaceFileWith(
      file("Clienti.xls"), [](WholeFileWriter& w) { return w.write("mezzo") && false; }, nullptr));
  EXPECT_EQ(ReadFileBytes(file("Clienti.xls")), "buono");
  EXPECT_EQ(entries(), QStringList{"Clienti.xls"});
}

TEST_F(WholeFileTest, AFolderInThePlaceOrAReadOnlyFileIsLeftAlone) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("Logo.bmp"));
  QString reason;
  EXPECT_FALSE(ReplaceFileContents(file("Logo.bmp"), "BM", &reason));
  EXPECT_TRUE(reason.contains("cartella")) << reason.toStdString();
  EXPECT_TRUE(QFileInfo(file("Logo.bmp")).isDir());

  // The folder is writable by everyone, so only the file's own mode stands in the way. A
  // replacement by rename needs rights on the folder alone and would otherwise get past a
  // read-only file.
  OpenFolderToEveryone(dir.path());
  ASSERT_TRUE(WriteFileBytes(file("unins000.dll"), "vecchia"));
  QFile::setPermissions(file("unins000.dll"), QFile::ReadOwner | QFile::ReadOther);
  // Root is not held back by permission bits, so the attempt has to run as an ordinary user.
  // ReadOther above lets that user read the file back.
  EXPECT_TRUE(RunUnprivileged([&] {
    return !ReplaceFileContents(file("unins000.dll"), "nuova", nullptr) &&
           ReadFileBytes(file("unins000.dll")) == "vecchia";
  }));
}

TEST_F(WholeFileTest, OnARealFullDiskTheOldFileStaysAndFreedSpaceLetsTheNextWriteThrough) {
  QString failure;
  // The closure reports through its own string parameter, which hides the outer one of the same
  // name. An empty string means that nothing went wrong.
  const SmallDiskResult result = RunOnSmallDisk(
      dir.path(), 256,
      [&](QString& failure) {
        const QByteArray old = "[Accesso]\r\nValore=62\r\n";
        if (!WriteFileBytes(file("unins000.dll"), old) || !FillDisk(dir.path()))
          return void(failure = "could not prepare the full disk");
        // One size is small enough to sit in a buffer until the end, the other is 102400 bytes.
        // Both must be reported as failures.
        for (qint64 size : {qint64(20), qint64(100 * 1024)}) {
          if (ReplaceFileContents(file("unins000.dll"), QByteArray(size, 'n'), nullptr))
            failure +=
                QStringLiteral("a write of %1 bytes reported success on a full disk; ").arg(size);
          if (ReadFileBytes(file("unins000.dll")) != old)
            failure += QStringLiteral("the old file changed after %1 bytes; ").arg(size);
        }
        // With the filler gone there is room again, so the next write must succeed: the earlier
        // failures may not leave anything that blocks it.
        QFile::remove(file("zz-riempitivo"));
        if (!ReplaceFileContents(file("unins000.dll"), "libero", nullptr) ||
            ReadFileBytes(file("unins000.dll")) != "libero")
          failure += "the write after freeing space failed; ";
        if (entries() != QStringList{"unins000.dll"})
          failure += "left behind: " + entries().join(' ');
      },
      &failure);
  // Mounting may not be possible on every machine, so that outcome skips the test instead of
  // failing it.
  if (result == SmallDiskResult::Unavailable) GTEST_SKIP() << "this machine cannot mount a tmpfs";
  EXPECT_EQ(result, SmallDiskResult::Passed) << failure.toStdString();
}

}  // namespace
