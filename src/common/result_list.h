#pragma once
// The result lists of the finders and list windows, without their widgets: the records of an
// archive that a test lets through, one fixed-width line each, sorted; and the record behind a
// chosen line, found again when the user picks it.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/list_line.h"
#include "common/list_memory.h"
#include "common/record_file.h"

class RecordLayout;

// A list line and the index of the record it was built from.
struct ListEntry {
  QString line;
  qint64 record = -1;
};

// The order of every sorted list: the letters a-z count as A-Z, every other character by its
// code, and a line that begins another comes first.
bool ListLineLess(const QString& a, const QString& b);
// Sorts in that order; equal lines keep the order of their records in the file.
void SortListEntries(std::vector<ListEntry>& entries);

// Whether a record (its bytes, the layout's size) belongs in the list.
using RecordTest = std::function<bool(const char* record)>;

struct ListResult {
  std::vector<ListEntry> entries;  // sorted, unless asked otherwise
  bool ok = true;  // false: the archive could not be opened or read; the entries are those
                   // listed until then
};

// Opens the archive (a missing one is created empty), reads it from the first record to the
// last in large blocks and lists every record that `test` lets through.
ListResult ListRecords(const QString& path, const ListLine& line, const RecordTest& test);

// Result lines kept compact: their texts in large blocks, a byte a character in the archives'
// code page, each line with its record and its first characters' places in the order worked
// out once, so that listing a whole archive costs little more than reading it.
class CompactList {
 public:
  CompactList() = default;
  CompactList(CompactList&& other) noexcept { *this = std::move(other); }
  CompactList& operator=(CompactList&& other) noexcept;

  qsizetype size() const { return qsizetype(lines_.size()); }
  bool empty() const { return lines_.empty(); }
  QString line(qsizetype i) const;
  qint64 record(qsizetype i) const { return lines_[std::size_t(i)].record; }
  ListEntry entry(qsizetype i) const { return {line(i), record(i)}; }
  // The length of the longest line, in characters; 0 for none.
  qsizetype longest() const;

  void append(const QString& line, qint64 record);
  // The line of `record` built in place by `line`.
  void append(const ListLine& line, const char* record, qint64 index);
  void remove(qsizetype i) { lines_.erase(lines_.begin() + i); }
  void reserve(qsizetype lines) { lines_.reserve(std::size_t(lines)); }
  // In the order of ListLineLess; equal lines keep their order.
  void sort();
  std::vector<ListEntry> toEntries() const;

  // The lines [begin, end) of one of several lists.
  struct Slice {
    std::size_t part = 0;
    qsizetype begin = 0;
    qsizetype end = 0;
  };
  // The lines of the slices, one after another, with every text of the parts, which are left
  // empty.
  static CompactList Joined(std::vector<CompactList>& parts, std::span<const Slice> slices);

  // Parts of a list whose lines were added in their records' order, each sorted by
  // sortPart() and then merged: every line in the order of sort(). sortPart() sorts only
  // as far as the first characters, for the merge to finish.
  void sortPart();
  static CompactList Merged(std::vector<CompactList>& parts);
  // Drops the lines of the records from `record` on.
  void dropFrom(qint64 record);

  // The memory a list of `lines` lines takes while it is made and sorted, `bytes` of texts
  // and read buffers besides.
  static std::size_t WorkingBytes(std::size_t lines, std::size_t bytes);

 private:
  struct Line {
    // The places of the first sixteen characters in the order (a byte each, zero beyond the
    // end), for a text in the code page.
    quint64 key[2];
    const char* text;     // a byte a character; UTF-16 when `wide`
    quint32 length : 31;  // in characters
    quint32 wide : 1;
    qint32 record;  // an archive holds fewer records
  };
  using Lines = std::vector<Line, ListAllocator<Line>>;
  struct Keyed;
  // Lines [first, last) that share their characters before `from`.
  struct Run {
    std::size_t first, last;
    quint32 from;
  };
  static bool KeyLess(const Line& a, const Line& b);
  // Merges the runs [bounds[i], bounds[i + 1]), each sorted by KeyLess.
  void mergeSorted(std::vector<std::size_t> bounds);
  // Orders the lines that share their first characters by the characters that follow.
  void sortTies();
  void sortRuns(std::vector<Run> runs);
  // The characters from `run.from` on that every line of the run shares.
  quint32 shared(const Run& run) const;
  // The lines in the order of the whole comparison, for lines with a character outside the
  // code page or an order of their own.
  void sortByTexts();

  struct FreeChunk {
    std::size_t bytes;
    void operator()(char* chunk) const;
  };
  // Room for `bytes` more bytes of text, at an even place for a wide text; the texts already
  // there never move.
  char* room(std::size_t bytes, bool wide);
  void add(const char* text, quint32 length, bool wide, qint64 record);

  // The texts, in blocks that grow with the list: a short list takes little, a long one is
  // never copied to grow.
  std::vector<std::unique_ptr<char[], FreeChunk>> chunks_;
  char* free_ = nullptr;  // the first unused byte of the last block
  std::size_t room_ = 0;  // unused bytes there
  std::size_t nextChunk_ = 0;
  bool wide_ = false;  // a line holds a character outside the code page
  Lines lines_;
};

struct CompactResult {
  CompactList lines;
  bool ok = true;  // as ListResult's
  // Why it failed: a missing archive is made under its lock, which another desk may hold.
  ArchiveFailure failure = ArchiveFailure::Access;
};
// Where a list's record test may run. A test that only reads the record may run on several
// threads at once, each reading its own blocks of the archive: a long archive is then read in
// a fraction of the time one thread takes. A test that keeps a count or a sum runs on the
// caller's thread, record after record.
enum class TestThreads { Caller, Any };

// ListRecords' lines, kept compact.
CompactResult ListRecordsCompact(const QString& path, const ListLine& line, const RecordTest& test,
                                 bool sorted = true, TestThreads threads = TestThreads::Caller);

// Has the memory of a list of every record of the archive at `path` made ready in the
// background (see PrepareListMemory), for a window about to list it.
void PrepareListing(const QString& path, const ListLine& line);

// Lets through the records whose field, trimmed, is exactly `value`. It only reads the record.
RecordTest FieldIs(const RecordLayout& layout, std::string_view field, const QString& value);

struct PickedRecord {
  qint64 index;
  QByteArray bytes;
};
// The record behind a chosen line: the record the line was built from, when its line rebuilt
// now still equals the chosen one (both trimmed); otherwise (the archive changed meanwhile) the
// last record of the archive whose line equals it. Nothing when there is none or the archive
// cannot be read.
std::optional<PickedRecord> PickByListLine(const QString& path, const ListLine& line,
                                           const ListEntry& chosen);
