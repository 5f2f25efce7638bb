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

// Result lines kept compact: every text in one block, each line with its record and the first
// characters of its sort key worked out once, so that listing a whole archive costs little more
// than reading it.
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

 private:
  struct Line {
    quint64 key[2];  // the first eight characters, A-Z folded, zero beyond the end
    const char16_t* text;
    quint32 length;
    qint64 record;
  };
  struct Keyed;
  struct Run {
    std::size_t first, last;
  };
  static void keyLine(Keyed& keyed, const Line& line, quint32 depth, quint32 position);
  // Adds the runs of `run`'s lines (in `order`) that share their key to `next`, or to `ended`
  // when none of them goes beyond it.
  void splitRun(const Run& run, const Keyed* order, quint32 depth, std::vector<Run>& next,
                std::vector<Run>& ended) const;
  // Sorts each run, whose lines are equal in their first `depth` steps.
  void sortRuns(std::vector<Run> runs, quint32 depth);

  struct FreeChunk {
    std::size_t size;  // in characters
    void operator()(char16_t* chunk) const;
  };
  // Room for `characters` more characters of text; the texts already there never move.
  char16_t* room(std::size_t characters);

  // The texts, in blocks that grow with the list: a short list takes little, a long one is
  // never copied to grow.
  std::vector<std::unique_ptr<char16_t[], FreeChunk>> chunks_;
  char16_t* free_ = nullptr;  // the first unused character of the last block
  std::size_t room_ = 0;      // unused characters there
  std::size_t nextChunk_ = 0;
  std::vector<Line> lines_;
};

struct CompactResult {
  CompactList lines;
  bool ok = true;  // as ListResult's
};
// Where a list's record test may run. A test that only reads the record may run on several
// threads at once, each reading its own blocks of the archive: a long archive is then read in
// a fraction of the time one thread takes. A test that keeps a count or a sum runs on the
// caller's thread, record after record.
enum class TestThreads { Caller, Any };

// ListRecords' lines, kept compact.
CompactResult ListRecordsCompact(const QString& path, const ListLine& line, const RecordTest& test,
                                 bool sorted = true, TestThreads threads = TestThreads::Caller);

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
