#pragma once
// Files written in one piece (settings, password, pictures, PDF, spreadsheets, documents,
// attachment copies): the new content goes into a file beside the old one, every byte is
// written and flushed to the disk, and only then is the old file replaced. A failure at any
// step (a full disk, a device error, a folder that cannot be written) leaves the old file as it
// was and removes the new one.
#include <QByteArray>
#include <QString>
#include <functional>

class WholeFileWriter {
 public:
  explicit WholeFileWriter(QString path);
  // A writer that was not committed removes what it wrote.
  ~WholeFileWriter();
  WholeFileWriter(const WholeFileWriter&) = delete;
  WholeFileWriter& operator=(const WholeFileWriter&) = delete;

  bool open();
  // Buffered; the first failure sticks and every later call reports it.
  bool write(const char* data, qint64 size);
  bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
  // Flushes, syncs and puts the new file in place of the old one.
  bool commit();
  // Why it failed, in Italian with the system's own words.
  QString errorText() const { return error_; }

 private:
  bool fail(const char* step, int code);
  bool flushBuffer();
  void discard();

  QString path_;
  QString target_;
  QString temporary_;
  int fd_ = -1;
  QByteArray buffer_;
  qint64 sent_ = 0;
  QString error_;
};

// False with the reason when the file could not be written whole.
bool ReplaceFileContents(const QString& path, const QByteArray& bytes, QString* reason);

// The same for content produced piece by piece: `produce` writes into the writer and returns
// false to give up (the old file then stays).
bool ReplaceFileWith(const QString& path, const std::function<bool(WholeFileWriter&)>& produce,
                     QString* reason);

// Tests make the writes fail part-way through: after `bytesBeforeFailure` bytes of each file
// have gone out, the next system write fails with `errorCode` (ENOSPC, EIO...). A negative count
// switches the fault off.
void SetWholeFileFaultForTests(qint64 bytesBeforeFailure, int errorCode);
