#include "common/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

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

bool LockWholeFile(int fd, short type) {
  struct flock lock = {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;  // start 0, length 0: the whole file, however it grows
  while (fcntl(fd, F_SETLKW, &lock) != 0)
    if (errno != EINTR) return false;
  return true;
}
}  // namespace

RecordFile::RecordFile(QString path, int recordSize)
    : path_(std::move(path)), recordSize_(recordSize) {}

RecordFile::~RecordFile() { close(); }

bool RecordFile::open() {
  close();
  // Never O_TRUNC: an existing archive is opened as it is, a missing one created empty.
  fd_ = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  index_ = 0;
  return fd_ >= 0;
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
  if (!Transfer(::pread, fd_, record.data(), recordSize_, index_ * recordSize_)) return false;
  ++index_;
  return true;
}

bool RecordFile::readRecords(char* into, qint64 count) {
  const qint64 records = this->count();
  if (records < 0 || count < 0 || index_ + count > records) return false;
  if (!Transfer(::pread, fd_, into, count * recordSize_, index_ * recordSize_)) return false;
  index_ += count;
  return true;
}

bool RecordFile::write(const QByteArray& record) {
  const qint64 records = count();
  if (records < 0 || index_ > records || record.size() != recordSize_) return false;
  if (!Transfer(::pwrite, fd_, record.constData(), recordSize_, index_ * recordSize_)) return false;
  ++index_;
  return true;
}

bool RecordFile::append(const QByteArray& record) {
  if (fd_ < 0 || record.size() != recordSize_ || !LockWholeFile(fd_, F_WRLCK)) return false;
  // Counting and writing under one lock: another station's append cannot slip in between.
  const bool written = seek(count()) && write(record);
  LockWholeFile(fd_, F_UNLCK);
  return written;
}
