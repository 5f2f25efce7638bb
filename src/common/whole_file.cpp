#include "common/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace {

constexpr qint64 kBufferSize = 64 * 1024;

struct Fault {
  qint64 bytesBeforeFailure = -1;
  int errorCode = 0;
};
Fault gFault;

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// The whole span through system writes, retried on interruptions and short writes; false
// with errno set on failure. `sent` counts the bytes of this file already out, for the test fault.
bool WriteAll(int fd, const char* data, qint64 size, qint64* sent) {
  while (size > 0) {
    qint64 chunk = size;
    if (gFault.bytesBeforeFailure >= 0) {
      const qint64 room = gFault.bytesBeforeFailure - *sent;
      if (room <= 0) {
        errno = gFault.errorCode;
        return false;
      }
      chunk = std::min(chunk, room);
    }
    const ssize_t done = ::write(fd, data, std::size_t(chunk));
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) return false;
    if (done == 0) {
      errno = EIO;
      return false;
    }
    data += done;
    size -= done;
    *sent += done;
  }
  return true;
}

QString SystemWords(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

}  // namespace

void SetWholeFileFaultForTests(qint64 bytesBeforeFailure, int errorCode) {
  gFault = {bytesBeforeFailure, errorCode};
}

WholeFileWriter::WholeFileWriter(QString path) : path_(std::move(path)) {}

WholeFileWriter::~WholeFileWriter() { discard(); }

bool WholeFileWriter::fail(const char* step, int code) {
  if (error_.isEmpty()) {
    QString why = SystemWords(code);
    if (QFileInfo(target_).isDir()) why = QStringLiteral("esiste una cartella con lo stesso nome");
    error_ = QStringLiteral("impossibile scrivere il file \"%1\" (%2: %3).")
                 .arg(path_, QString::fromLatin1(step), why);
  }
  discard();
  return false;
}

void WholeFileWriter::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.isEmpty()) ::unlink(QFile::encodeName(temporary_).constData());
  temporary_.clear();
  buffer_.clear();
}

bool WholeFileWriter::open() {
  discard();
  error_.clear();
  // A link is followed, so the file it names is the one replaced and the link stays.
  const QFileInfo info(path_);
  target_ = info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
  const QByteArray target = QFile::encodeName(target_);

  struct stat old = {};
  const bool exists = ::stat(target.constData(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return fail("apertura", EISDIR);
  // A file the user made read-only stays as it is.
  if (exists && ::access(target.constData(), W_OK) != 0) return fail("apertura", errno);

  const QFileInfo targetInfo(target_);
  QByteArray pattern = QFile::encodeName(targetInfo.absolutePath() + QStringLiteral("/.") +
                                         targetInfo.fileName() + QStringLiteral(".XXXXXX"));
  fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd_ < 0) return fail("creazione", errno);
  temporary_ = QFile::decodeName(pattern);
  // Same permissions as the file replaced, or as a newly created file would get.
  ::fchmod(fd_, exists ? (old.st_mode & 07777) : (0666 & ~CurrentUmask()));
  buffer_.reserve(kBufferSize);
  sent_ = 0;
  return true;
}

bool WholeFileWriter::flushBuffer() {
  if (buffer_.isEmpty()) return true;
  const bool written = WriteAll(fd_, buffer_.constData(), buffer_.size(), &sent_);
  buffer_.clear();
  return written || fail("scrittura", errno);
}

bool WholeFileWriter::write(const char* data, qint64 size) {
  if (fd_ < 0) return fail("scrittura", EBADF);
  if (buffer_.size() + size <= kBufferSize) {
    buffer_.append(data, size);
    return true;
  }
  if (!flushBuffer()) return false;
  if (size < kBufferSize) {
    buffer_.append(data, size);
    return true;
  }
  return WriteAll(fd_, data, size, &sent_) || fail("scrittura", errno);
}

bool WholeFileWriter::commit() {
  if (fd_ < 0) return fail("scrittura", EBADF);
  if (!flushBuffer()) return false;
  // A full disk or a lost server may only show here: the data must be on the disk before the
  // old file goes.
  if (::fsync(fd_) != 0) return fail("scrittura su disco", errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return fail("chiusura", errno);
  if (::rename(QFile::encodeName(temporary_).constData(), QFile::encodeName(target_).constData()) !=
      0)
    return fail("sostituzione", errno);
  temporary_.clear();
  // The new name itself reaches the disk with its folder; not every file system can say so.
  const int dir = ::open(QFile::encodeName(QFileInfo(target_).absolutePath()).constData(),
                         O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool ReplaceFileWith(const QString& path, const std::function<bool(WholeFileWriter&)>& produce,
                     QString* reason) {
  WholeFileWriter writer(path);
  if (writer.open() && produce(writer) && writer.commit()) return true;
  if (reason) {
    *reason = writer.errorText();
    if (reason->isEmpty())
      *reason = QStringLiteral("impossibile scrivere il file \"%1\".").arg(path);
  }
  return false;
}

bool ReplaceFileContents(const QString& path, const QByteArray& bytes, QString* reason) {
  return ReplaceFileWith(
      path, [&bytes](WholeFileWriter& writer) { return writer.write(bytes); }, reason);
}
