#pragma once
// The ways an archive fails the windows that list it, one table for every list: it cannot be
// opened, its first record cannot be read, or a record partway through a long archive cannot
// while other threads read the blocks after it. Each case writes a long archive whose record i
// carries the key FaultKey(i) in its listed line, and tells which lines may stand after the
// fault: those of the records before the bad one, from the first on, and no other.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <vector>

#include "common/record_file.h"
#include "support/files.h"

struct ArchiveFault {
  const char* name;
  // Where the bad record lies, in blocks of records as the readers take them; negative: a
  // folder stands where the archive should be, so it cannot be opened.
  double block;
};

inline constexpr ArchiveFault kArchiveFaults[] = {
    {"an archive that cannot be opened", -1},
    {"a bad first record", 0},
    {"a bad record partway", 2.5},
};

// The key of record `index`: the same width for every record, so no key holds another.
inline QString FaultKey(qint64 index) {
  return QStringLiteral("K%1").arg(index, 5, 10, QLatin1Char('0'));
}

class ArchiveFaultCase {
 public:
  // Record i is `make(FaultKey(i))`; enough of them for several blocks after the bad one.
  ArchiveFaultCase(const ArchiveFault& fault, const QString& path, int recordSize,
                   const std::function<QByteArray(const QString& key)>& make)
      : fault_(fault), path_(path), recordSize_(recordSize) {
    QFile::remove(path_);
    QDir().rmdir(path_);
    if (fault_.block < 0) {
      EXPECT_TRUE(QDir().mkdir(path_));
      return;
    }
    const qint64 perBlock = RecordsPerBlock(recordSize_);
    records_ = 5 * perBlock;
    bad_ = qint64(fault_.block * double(perBlock));
    bytes_.reserve(records_ * recordSize_);
    for (qint64 i = 0; i < records_; ++i) bytes_ += make(FaultKey(i));
    EXPECT_EQ(bytes_.size(), records_ * recordSize_);
    EXPECT_TRUE(WriteFileBytes(path_, bytes_));
  }
  ~ArchiveFaultCase() {
    RecordFile::SetReadFaultForTests(-1);
    QDir().rmdir(path_);
  }

  // From now on the bad record cannot be read.
  void arm() const {
    if (bad_ >= 0) RecordFile::SetReadFaultForTests(bad_ * recordSize_);
  }
  void disarm() const { RecordFile::SetReadFaultForTests(-1); }

  // The lines shown after the fault are those of records 0 to k-1 for some k, each once, all of
  // them before the bad record; partway through, some are there.
  void expectLinesReadBefore(const QStringList& lines) const {
    SCOPED_TRACE(fault_.name);
    static const QRegularExpression key(QStringLiteral("K(\\d{5})"));
    std::vector<qint64> listed;
    for (const QString& line : lines) {
      const QRegularExpressionMatch match = key.match(line);
      ASSERT_TRUE(match.hasMatch()) << line.toStdString();
      listed.push_back(match.captured(1).toLongLong());
    }
    std::sort(listed.begin(), listed.end());
    for (std::size_t i = 0; i < listed.size(); ++i) ASSERT_EQ(listed[i], qint64(i));
    EXPECT_LE(qint64(listed.size()), std::max<qint64>(bad_, 0));
    EXPECT_EQ(listed.empty(), bad_ <= 0) << listed.size() << " lines";
  }

  // Nothing was written: the archive as it was made, or still a folder.
  void expectArchiveUntouched() const {
    SCOPED_TRACE(fault_.name);
    if (fault_.block < 0)
      EXPECT_TRUE(QFileInfo(path_).isDir());
    else
      EXPECT_TRUE(ReadFileBytes(path_) == bytes_);
  }

 private:
  const ArchiveFault& fault_;
  QString path_;
  int recordSize_;
  qint64 records_ = 0;
  qint64 bad_ = -1;  // the record that cannot be read; -1 when the archive cannot be opened
  QByteArray bytes_;
};
