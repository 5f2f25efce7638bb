#include "common/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

#include "common/archive_lock.h"

namespace {
// pread/pwrite until every byte is through; false on an error or an early end of file.
template <typename Io, typename Buffer>
bool Transfer(Io io, int fd, Buffer* data, qint64 size, qint64 offset) {
  while (size > 0) {
    const ssize_t done = io(fd, data, std::size_t(size), off_t(offset));
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    data += done;
    size -= done;
    offset += done;
  }
  return true;
}

int gStaleCountForTests = 0;
std::atomic<qint64> gReadFaultForTests{-1};

// pread, failing as a device with a bad spot would on the byte that tests name: late, after
// its retries, while reads elsewhere go on.
ssize_t ReadAt(int fd, char* data, std::size_t size, off_t offset) {
  const qint64 fault = gReadFaultForTests.load(std::memory_order_relaxed);
  if (fault >= offset && qint64(offset) + qint64(size) > fault) {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    errno = EIO;
    return -1;
  }
  return ::pread(fd, data, size, offset);
}

// File systems whose cache every process of this machine shares; on any other (a network
// share, a user-space file system) a written record must be pushed to the server.
bool OnLocalDisk(int fd) {
  struct statfs info = {};
  if (::fstatfs(fd, &info) != 0) return false;
  switch (static_cast<unsigned long>(info.f_type)) {
    case 0xEF53UL:      // ext2, ext3, ext4
    case 0x58465342UL:  // xfs
    case 0x9123683EUL:  // btrfs
    case 0x01021994UL:  // tmpfs
    case 0x794C7630UL:  // overlay
    case 0xF2F52010UL:  // f2fs
    case 0x2FC12FC1UL:  // zfs
    case 0x3153464AUL:  // jfs
    case 0x52654973UL:  // reiserfs
    case 0x4D44UL:      // vfat
    case 0x2011BAB0UL:  // exfat
    case 0x5346544EUL:  // ntfs
    case 0x7366746EUL:  // ntfs3
      return true;
    default:
      return false;
  }
}

// The file's size as the file server has it now. A desk's view of a shared file keeps its
// size for a while (the attribute cache of a network or user-space file system), and reads
// past that size end there without asking the server, so appends that another desk has just
// made would not be seen.
bool SizeOnServer(int fd, qint64* size) {
  struct statx info = {};
  if (::statx(fd, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_SIZE, &info) == 0 &&
      (info.stx_mask & STATX_SIZE)) {
    *size = qint64(info.stx_size);
    return true;
  }
  struct stat plain;  // a kernel without statx
  if (errno != ENOSYS || ::fstat(fd, &plain) != 0) return false;
  *size = qint64(plain.st_size);
  return true;
}

}  // namespace

RecordFile::RecordFile(QString path, int recordSize)
    : path_(std::move(path)), recordSize_(recordSize) {}

RecordFile::~RecordFile() { close(); }

bool RecordFile::open() {
  close();
  failure_ = ArchiveFailure::Access;
  // Never O_TRUNC: an existing archive is opened as it is, a missing one created empty.
  const QByteArray path = QFile::encodeName(path_);
  fd_ = ::open(path.constData(), O_RDWR | O_CLOEXEC);
  if (fd_ < 0 && errno == ENOENT) {
    // Created under the lock of its writes: some share clients create a file by replacing
    // whatever has that name, so a desk that found none a moment before another desk made it
    // and stored a record would empty it. Under the lock no other desk creates it, and one
    // made before is found.
    ArchiveLock lock(path_);
    if (lock.acquire()) {
      fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
      lock.release();
    } else if (errno == EBUSY) {
      failure_ = ArchiveFailure::Busy;
    } else if (errno == ENOSPC || errno == EDQUOT) {
      // On a full disk no lock can be made, by this desk or any other, so none writes; an
      // empty file may still fit.
      fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    }
  }
  writable_ = true;
  index_ = 0;
  return fd_ >= 0;
}

bool RecordFile::openForReading() {
  close();
  const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // A folder opens for reading too; it is not an archive.
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  writable_ = false;
  index_ = 0;
  return true;
}

void RecordFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

qint64 RecordFile::count() const {
  struct stat info;
  if (fd_ < 0 || recordSize_ <= 0 || fstat(fd_, &info) != 0) return -1;
  return qint64(info.st_size) / recordSize_;
}

bool RecordFile::seek(qint64 index) {
  const qint64 records = count();
  if (index < 0 || records < 0 || index > records) return false;
  index_ = index;
  return true;
}

bool RecordFile::read(QByteArray& record) {
  const qint64 records = count();
  if (records < 0 || index_ >= records) return false;
  record.resize(recordSize_);
  if (!Transfer(ReadAt, fd_, record.data(), recordSize_, index_ * recordSize_)) return false;
  ++index_;
  return true;
}

bool RecordFile::readRecords(char* into, qint64 count) {
  const qint64 records = this->count();
  if (records < 0 || count < 0 || index_ + count > records) return false;
  if (!Transfer(ReadAt, fd_, into, count * recordSize_, index_ * recordSize_)) return false;
  index_ += count;
  return true;
}

bool RecordFile::readRecordsAt(qint64 first, char* into, qint64 count) const {
  if (fd_ < 0 || first < 0 || count < 0) return false;
  return Transfer(ReadAt, fd_, into, count * recordSize_, first * recordSize_);
}

void RecordFile::SetReadFaultForTests(qint64 offset) { gReadFaultForTests = offset; }

void RecordFile::SetStaleCountForTests(int records) { gStaleCountForTests = records; }

bool RecordFile::write(const QByteArray& record) {
  QByteArray written = record;
  return writeLocked(written, index_, {}) == Checked::Written;
}

bool RecordFile::append(const QByteArray& record) {
  QByteArray written = record;
  return writeLocked(written, -1, {}) == Checked::Written;
}

RecordFile::Checked RecordFile::writeChecked(QByteArray& record, const WriteCheck& check) {
  return writeLocked(record, index_, check);
}

RecordFile::Checked RecordFile::appendChecked(QByteArray& record, const WriteCheck& check) {
  return writeLocked(record, -1, check);
}

bool RecordFile::rewrite(qint64 index, const Change& change) {
  if (index < 0) return false;
  QByteArray record(recordSize_, '\0');
  const Checked checked =
      writeLocked(record, index, [&change](qint64, const QByteArray& stored, QByteArray& out) {
        const std::optional<QByteArray> changed = change(stored.isEmpty() ? nullptr : &stored);
        if (!changed) return false;  // nothing to write: the file stays as it is
        out = *changed;
        return true;
      });
  return checked != Checked::Failed;
}

// `at` < 0 appends.
RecordFile::Checked RecordFile::writeLocked(QByteArray& record, qint64 at,
                                            const WriteCheck& check) {
  failure_ = ArchiveFailure::Access;
  if (fd_ < 0 || !writable_ || record.size() != recordSize_) return Checked::Failed;
  ArchiveLock lock(path_);
  if (!lock.acquire()) {
    if (errno == EBUSY) failure_ = ArchiveFailure::Busy;
    return Checked::Failed;
  }
  // A descriptor opened under the lock: opening drops what this desk cached of the file's
  // content, where the one opened before may still hold it. Its size is asked for below.
  const int fd = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return Checked::Failed;
  const auto done = [fd](bool result) {
    ::close(fd);
    return result ? Checked::Written : Checked::Failed;
  };
  qint64 size = 0;
  if (!SizeOnServer(fd, &size)) return done(false);
  qint64 end = std::max<qint64>(0, size / recordSize_ - gStaleCountForTests);
  // Records past the size we were told are there all the same. A partial tail is not a
  // record; an append overwrites it.
  QByteArray slot(recordSize_, Qt::Uninitialized);
  for (;;) {
    const ssize_t got =
        ::pread(fd, slot.data(), std::size_t(recordSize_), off_t(end * recordSize_));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return done(false);
    if (got < recordSize_) break;
    ++end;
  }
  const qint64 index = at < 0 ? end : at;
  if (index > end) return done(false);
  const qint64 offset = index * recordSize_;
  if (check) {
    QByteArray stored;
    if (index < end) {
      stored.resize(recordSize_);
      if (!Transfer(ReadAt, fd, stored.data(), recordSize_, offset)) return done(false);
    }
    if (!check(index, stored, record)) {
      ::close(fd);
      return Checked::Refused;
    }
    if (record.size() != recordSize_) return done(false);
  }
  if (!Transfer(::pwrite, fd, record.constData(), recordSize_, offset)) return done(false);
  if (!OnLocalDisk(fd)) {
    // On the server before the lock goes, and read back from there, not from this desk's
    // cache of what it just wrote.
    if (::fsync(fd) != 0) return done(false);
    ::posix_fadvise(fd, off_t(offset), off_t(recordSize_), POSIX_FADV_DONTNEED);
  }
  if (!Transfer(::pread, fd, slot.data(), recordSize_, offset) || slot != record)
    return done(false);
  // A desk that took the lock over meanwhile may have written over this record.
  if (!lock.release()) return done(false);
  index_ = index + 1;
  return done(true);
}

qint64 RecordsPerBlock(int recordSize) {
  return std::max<qint64>(1, (qint64(1) << 20) / std::max(recordSize, 1));
}

bool ReadInBlocks(const RecordFile& archive, qint64 count,
                  const std::function<bool(const char* records, qint64 first, qint64 n)>& visit) {
  const qint64 size = archive.recordSize();
  const qint64 perBlock = RecordsPerBlock(archive.recordSize());
  std::vector<char> block(std::size_t(std::min(perBlock, std::max<qint64>(count, 1)) * size));
  for (qint64 first = 0; first < count; first += perBlock) {
    const qint64 n = std::min(perBlock, count - first);
    if (!archive.readRecordsAt(first, block.data(), n)) return false;
    if (!visit(block.data(), first, n)) return true;
  }
  return true;
}
