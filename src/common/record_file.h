#pragma once
// An archive: a file of fixed-size records in the program's folder, no header, no trailer.
// Opening never truncates or replaces an existing file; a missing one is created empty.
// The file is closed when the object goes away, on every path.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// Why a step on an archive failed: the folder or the file could not be used, or another desk
// held the archive's lock past the wait.
enum class ArchiveFailure { Access, Busy };

class RecordFile {
 public:
  RecordFile(QString path, int recordSize);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Opens the existing file for reading and writing, or creates it empty (under the lock of
  // its writes, so creating it may wait for another desk's save).
  bool open();
  // Opens an existing plain file for reading only, never creating it: for a reader that may
  // show an archive it is not allowed to change. Every write through it fails.
  bool openForReading();
  bool isOpen() const { return fd_ >= 0; }
  bool isWritable() const { return fd_ >= 0 && writable_; }
  void close();

  // Whole records in the file; a partial tail is not counted. -1 on failure.
  qint64 count() const;
  // Index of the record that the next read or write addresses.
  qint64 position() const { return index_; }
  // Seeking to count() positions at the end, where a write appends. Negative fails.
  bool seek(qint64 index);
  // Reads the record at the current index into `record` (resized to the record size).
  bool read(QByteArray& record);
  // Reads `count` whole records from the current index into `into` in one go (readers of the
  // whole archive go block by block); false when fewer are there.
  bool readRecords(char* into, qint64 count);
  // The same from record `first` on, without moving the index: several threads may read one
  // archive at once through it.
  bool readRecordsAt(qint64 first, char* into, qint64 count) const;
  // Writes `record` at the current index (overwrite, or append at the end).
  bool write(const QByteArray& record);
  // Appends at the true end of the file, also when another desk has just appended through its
  // own view of a shared folder. Sets the position after it.
  bool append(const QByteArray& record);
  // The same two writes, decided on the file as it stands under their lock: once the place is
  // known, `check` gets its index and the record the file holds there (empty at the end) and
  // may change the record to write (keeping its size) or refuse it. `record` ends as written.
  // The check runs under the lock that other desks' saves wait for: it must not wait itself.
  using WriteCheck =
      std::function<bool(qint64 index, const QByteArray& stored, QByteArray& record)>;
  enum class Checked { Written, Refused, Failed };
  Checked writeChecked(QByteArray& record, const WriteCheck& check);
  Checked appendChecked(QByteArray& record, const WriteCheck& check);
  // Overwrites the record at `index` with what `change` makes of it as the file server holds
  // it now, read under the same lock as the write, so that no other desk writes in between:
  // `change` gets that record (nullptr when the file ends before it: the write makes it) and
  // returns the record to write, or nothing to leave the file as it is.
  using Change = std::function<std::optional<QByteArray>(const QByteArray* stored)>;
  bool rewrite(qint64 index, const Change& change);
  // The writes hold the archive's lock from finding the place to the end of the write, write
  // the record in one piece, push it to the file server and read it back before they say it
  // is done; a record that cannot be written so is not written, and the write fails.

  const QString& path() const { return path_; }
  int recordSize() const { return recordSize_; }
  // Why the last open() or write that failed did: Busy only when another desk kept it from the
  // archive's lock.
  ArchiveFailure failure() const { return failure_; }

  // Tests make the size that a write is told lag `records` behind the file's, as a desk's
  // cached view of a shared file can.
  static void SetStaleCountForTests(int records);
  // Tests make every read that covers byte `offset` of an archive fail, late, as a bad spot of
  // a device does; a negative offset ends it.
  static void SetReadFaultForTests(qint64 offset);

 private:
  Checked writeLocked(QByteArray& record, qint64 at, const WriteCheck& check);

  QString path_;
  int recordSize_;
  int fd_ = -1;
  bool writable_ = false;
  qint64 index_ = 0;
  ArchiveFailure failure_ = ArchiveFailure::Access;
};

// Whole records of `recordSize` bytes in a block of about a megabyte: what the readers of a
// whole archive read at a time (it costs little more than the copy of the bytes).
qint64 RecordsPerBlock(int recordSize);

// Reads records [0, count) of an open archive in blocks of about a megabyte, first to last, and
// hands each block to `visit(records, first, n)`: `n` records from index `first`, one after
// another; `visit` returns false to stop there. False when a block could not be read (the
// blocks before it were handed over); stopping is not a failure.
bool ReadInBlocks(const RecordFile& archive, qint64 count,
                  const std::function<bool(const char* records, qint64 first, qint64 n)>& visit);
