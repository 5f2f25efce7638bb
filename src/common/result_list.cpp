#include "common/result_list.h"

#include <QFile>
#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "common/cp1252.h"
#include "common/record.h"
#include "common/record_file.h"
#include "common/text.h"

namespace {

// About 1 MiB of whole records per read: a search costs little more than reading the file.
constexpr qint64 kBlockBytes = qint64(1) << 20;

char16_t FoldAZ(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c; }

// Hands every whole record of the archive to `visit` with its index, first to last. The
// archive is opened as every window opens it (a missing one is created empty); the records are
// then read in large blocks. False when the file could not be opened or read.
template <class Visit>
bool ScanRecords(const QString& path, int recordSize, Visit&& visit) {
  RecordFile archive(path, recordSize);
  if (!archive.open()) return false;
  const qint64 count = archive.count();
  if (count <= 0) return count == 0;
  const qint64 perBlock = std::max<qint64>(1, kBlockBytes / recordSize);
  const std::unique_ptr<char[]> block(new char[std::size_t(perBlock * recordSize)]);
  for (qint64 first = 0; first < count; first += perBlock) {
    const qint64 n = std::min(perBlock, count - first);
    if (!archive.readRecords(block.get(), n)) return false;
    for (qint64 i = 0; i < n; ++i) visit(block.get() + i * recordSize, first + i);
  }
  return true;
}

// Negative, zero or positive as `a` sorts before, with or after `b`.
int CompareLines(const QString& a, const QString& b) {
  const qsizetype n = std::min(a.size(), b.size());
  const char16_t* pa = reinterpret_cast<const char16_t*>(a.utf16());
  const char16_t* pb = reinterpret_cast<const char16_t*>(b.utf16());
  for (qsizetype i = 0; i < n; ++i) {
    if (pa[i] == pb[i]) continue;
    const char16_t ca = FoldAZ(pa[i]);
    const char16_t cb = FoldAZ(pb[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

}  // namespace

bool ListLineLess(const QString& a, const QString& b) { return CompareLines(a, b) < 0; }

void SortListEntries(std::vector<ListEntry>& entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const ListEntry& a, const ListEntry& b) {
    return CompareLines(a.line, b.line) < 0;
  });
}

QString CompactList::line(qsizetype i) const {
  const Line& l = lines_[std::size_t(i)];
  return QString(reinterpret_cast<const QChar*>(text_.data() + l.offset), qsizetype(l.length));
}

void CompactList::keyLine(Line& l) const {
  const char16_t* p = text_.data() + l.offset;
  l.key[0] = l.key[1] = 0;
  for (quint32 i = 0; i < 8; ++i) {
    const quint64 c = i < l.length ? FoldAZ(p[i]) : 0;
    l.key[i / 4] |= c << (16 * (3 - i % 4));
  }
}

void CompactList::append(const QString& line, qint64 record) {
  Line l{{0, 0}, quint32(text_.size()), quint32(line.size()), record};
  const char16_t* p = reinterpret_cast<const char16_t*>(line.utf16());
  text_.insert(text_.end(), p, p + line.size());
  keyLine(l);
  lines_.push_back(l);
}

void CompactList::append(const ListLine& line, const char* record, qint64 index) {
  const std::size_t at = text_.size();
  text_.resize(at + std::size_t(line.longest()));
  const int length = line.write(reinterpret_cast<QChar*>(text_.data() + at), record);
  text_.resize(at + std::size_t(length));
  Line l{{0, 0}, quint32(at), quint32(length), index};
  keyLine(l);
  lines_.push_back(l);
}

void CompactList::reserve(qsizetype lines, qsizetype characters) {
  lines_.reserve(std::size_t(lines));
  text_.reserve(std::size_t(characters));
}

void CompactList::sort() {
  const char16_t* text = text_.data();
  // Negative, zero or positive as CompareLines says.
  const auto compare = [text](const Line& a, const Line& b) {
    if (a.key[0] != b.key[0]) return a.key[0] < b.key[0] ? -1 : 1;
    if (a.key[1] != b.key[1]) return a.key[1] < b.key[1] ? -1 : 1;
    // The same first eight characters: the rest decides.
    const quint32 n = std::min(a.length, b.length);
    const char16_t* pa = text + a.offset;
    const char16_t* pb = text + b.offset;
    for (quint32 i = 8; i < n; ++i) {
      if (pa[i] == pb[i]) continue;
      const char16_t ca = FoldAZ(pa[i]);
      const char16_t cb = FoldAZ(pb[i]);
      if (ca != cb) return ca < cb ? -1 : 1;
    }
    return a.length < b.length ? -1 : a.length > b.length ? 1 : 0;
  };
  // First by the first eight characters alone, small items that sort fast, equal ones in
  // their order; then each run that shares them, stably, by the whole comparison.
  const std::size_t n = lines_.size();
  struct Keyed {
    quint64 key[2];
    quint32 position;
    bool operator<(const Keyed& o) const {
      return key[0] != o.key[0]   ? key[0] < o.key[0]
             : key[1] != o.key[1] ? key[1] < o.key[1]
                                  : position < o.position;
    }
  };
  std::vector<Keyed> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = {{lines_[i].key[0], lines_[i].key[1]}, quint32(i)};
  std::sort(order.begin(), order.end());
  std::vector<Line> sorted(n);
  for (std::size_t i = 0; i < n; ++i) sorted[i] = lines_[order[i].position];
  order = {};
  for (std::size_t first = 0; first < n;) {
    std::size_t last = first + 1;
    while (last < n && sorted[last].key[0] == sorted[first].key[0] &&
           sorted[last].key[1] == sorted[first].key[1])
      ++last;
    if (last - first > 1)
      std::stable_sort(sorted.begin() + std::ptrdiff_t(first),
                       sorted.begin() + std::ptrdiff_t(last),
                       [&compare](const Line& a, const Line& b) { return compare(a, b) < 0; });
    first = last;
  }
  lines_ = std::move(sorted);
}

std::vector<ListEntry> CompactList::toEntries() const {
  std::vector<ListEntry> entries;
  entries.reserve(lines_.size());
  for (qsizetype i = 0; i < size(); ++i) entries.push_back(entry(i));
  return entries;
}

namespace {

// Builds the lines of the blocks handed to it, in their order, on a thread of its own, while
// the caller reads the next block: the reading and the lines' making overlap.
class LineMaker {
 public:
  LineMaker(const ListLine& line, CompactList& lines)
      : line_(line), lines_(lines), thread_([this] { run(); }) {}
  ~LineMaker() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  // Hands over `block` with the listed records at the given places; returns once the block
  // handed before it is finished, so that its buffer may be read into again.
  void hand(const char* block, qint64 first, std::vector<int> listed) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    block_ = block;
    first_ = first;
    listed_ = std::move(listed);
    busy_ = true;
    changed_.notify_all();
  }
  void finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
  }

 private:
  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return busy_ || done_; });
      if (!busy_) return;
      lock.unlock();
      const int size = line_.recordSize();
      for (int at : listed_) lines_.append(line_, block_ + qint64(at) * size, first_ + at);
      lock.lock();
      busy_ = false;
      changed_.notify_all();
    }
  }

  const ListLine& line_;
  CompactList& lines_;
  std::mutex mutex_;
  std::condition_variable changed_;
  const char* block_ = nullptr;
  qint64 first_ = 0;
  std::vector<int> listed_;
  bool busy_ = false;
  bool done_ = false;
  std::thread thread_;  // last: it starts once the rest is ready
};

}  // namespace

CompactResult ListRecordsCompact(const QString& path, const ListLine& line, const RecordTest& test,
                                 bool sorted) {
  CompactResult result;
  const int size = line.recordSize();
  RecordFile archive(path, size);
  if (!archive.open()) {
    result.ok = false;
    return result;
  }
  const qint64 count = archive.count();
  if (count <= 0) {
    result.ok = count == 0;
    return result;
  }
  // Room for a whole list at a guess of the lines' length, so the block is seldom moved.
  result.lines.reserve(count, count * std::min(line.longest(), 160));
  const qint64 perBlock = std::max<qint64>(1, kBlockBytes / size);
  // Two buffers: one is read into while the lines of the other are made. The test runs here,
  // on the caller's thread, as the windows' tests expect.
  std::vector<char> buffers[2] = {std::vector<char>(std::size_t(perBlock * size)),
                                  std::vector<char>(std::size_t(perBlock * size))};
  LineMaker maker(line, result.lines);
  int current = 0;
  for (qint64 first = 0; first < count; first += perBlock, current ^= 1) {
    const qint64 n = std::min(perBlock, count - first);
    char* block = buffers[current].data();
    if (!archive.readRecords(block, n)) {
      result.ok = false;
      break;
    }
    std::vector<int> listed;
    listed.reserve(std::size_t(n));
    for (qint64 i = 0; i < n; ++i)
      if (test(block + i * size)) listed.push_back(int(i));
    if (listed.size() * 8 < std::size_t(n)) {
      // A few lines are made sooner here than handed over.
      maker.finish();
      for (int at : listed) result.lines.append(line, block + qint64(at) * size, first + at);
    } else {
      maker.hand(block, first, std::move(listed));
    }
  }
  maker.finish();
  if (sorted) result.lines.sort();
  return result;
}

ListResult ListRecords(const QString& path, const ListLine& line, const RecordTest& test) {
  CompactResult compact = ListRecordsCompact(path, line, test, true);
  return {compact.lines.toEntries(), compact.ok};
}

RecordTest FieldIs(const RecordLayout& layout, std::string_view field, const QString& value) {
  const int index = layout.indexOf(field);
  if (index < 0) qFatal("No field %.*s in the record layout", int(field.size()), field.data());
  const int offset = layout.offset(index);
  const int capacity = layout.field(index).capacity;
  // A value the code page cannot hold is in no record.
  if (!IsCp1252(value)) return [](const char*) { return false; };
  const QByteArray wanted = ToCp1252(Trim(value));
  return [offset, capacity, wanted](const char* record) {
    return TrimmedFieldBytes(record + offset, capacity) == wanted;
  };
}

std::optional<PickedRecord> PickByListLine(const QString& path, const ListLine& line,
                                           const ListEntry& chosen) {
  const QString wanted = Trim(chosen.line);
  {
    RecordFile archive(path, line.recordSize());
    if (!archive.open()) return std::nullopt;
    QByteArray record;
    if (chosen.record >= 0 && archive.seek(chosen.record) && archive.read(record) &&
        Trim(line(record.constData())) == wanted)
      return PickedRecord{chosen.record, record};
  }
  // The record no longer reads as listed: the last record whose line equals the chosen one.
  std::optional<PickedRecord> found;
  const bool read = ScanRecords(path, line.recordSize(), [&](const char* record, qint64 index) {
    if (Trim(line(record)) == wanted)
      found = PickedRecord{index, QByteArray(record, line.recordSize())};
  });
  return read ? found : std::nullopt;
}
