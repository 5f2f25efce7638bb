#include "common/result_list.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

#include "common/cp1252.h"
#include "common/in_order.h"
#include "common/record.h"
#include "common/record_file.h"
#include "common/text.h"

namespace {

constexpr char16_t FoldAZ(char16_t c) {
  return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
}

// Each character of the code page, A-Z folded, by its place in the lists' order, from 1 up: a
// byte each. Zero stands beyond a line's end, which comes before any character.
constexpr std::array<quint8, 256> kPlaceOfByte = [] {
  std::array<char16_t, 256> sorted{};
  for (std::size_t b = 0; b < 256; ++b) sorted[b] = FoldAZ(kCp1252Characters[b]);
  for (std::size_t i = 1; i < 256; ++i)
    for (std::size_t j = i; j > 0 && sorted[j - 1] > sorted[j]; --j)
      std::swap(sorted[j - 1], sorted[j]);
  std::array<quint8, 256> place{};
  for (std::size_t b = 0; b < 256; ++b) {
    const char16_t c = FoldAZ(kCp1252Characters[b]);
    int below = 0;  // the distinct characters before it
    for (std::size_t i = 0; i < 256 && sorted[i] < c; ++i)
      below += i == 0 || sorted[i] != sorted[i - 1];
    place[b] = quint8(below + 1);
  }
  return place;
}();

// Hands every whole record of the archive to `visit` with its index, first to last. The
// archive is opened as every window opens it (a missing one is created empty); the records are
// then read in large blocks. False when the file could not be opened or read.
template <class Visit>
bool ScanRecords(const QString& path, int recordSize, Visit&& visit) {
  RecordFile archive(path, recordSize);
  if (!archive.open()) return false;
  const qint64 count = archive.count();
  if (count < 0) return false;
  return ReadInBlocks(archive, count, [&](const char* records, qint64 first, qint64 n) {
    for (qint64 i = 0; i < n; ++i) visit(records + i * recordSize, first + i);
    return true;
  });
}

char16_t Folded(char byte) { return FoldAZ(kCp1252Characters[quint8(byte)]); }
char16_t Folded(char16_t c) { return FoldAZ(c); }

// Negative, zero or positive as the text at `a` sorts before, with or after the one at `b`;
// their first `from` characters are known to be equal in the order.
template <class A, class B>
int CompareTexts(const A* a, qsizetype na, const B* b, qsizetype nb, qsizetype from = 0) {
  const qsizetype n = std::min(na, nb);
  for (qsizetype i = from; i < n; ++i) {
    if constexpr (std::is_same_v<A, B>)
      if (a[i] == b[i]) continue;
    const char16_t ca = Folded(a[i]);
    const char16_t cb = Folded(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return na < nb ? -1 : na > nb ? 1 : 0;
}

const char16_t* Utf16(const QString& text) {
  return reinterpret_cast<const char16_t*>(text.utf16());
}

// The blocks of a list's texts: the first small, each next one twice as large up to the
// largest.
constexpr std::size_t kFirstChunk = std::size_t(1) << 15;
constexpr std::size_t kLargestChunk = std::size_t(1) << 20;

// Runs `work(part)` for parts 0..parts-1, each but the last on a thread of its own.
template <class Work>
void InParts(unsigned parts, Work&& work) {
  std::vector<std::thread> threads;
  for (unsigned part = 0; part + 1 < parts; ++part)
    threads.emplace_back([&work, part] { work(part); });
  work(parts - 1);
  for (std::thread& thread : threads) thread.join();
}

// A long list is sorted on a few threads at once.
unsigned SortThreads(std::size_t lines) {
  if (lines < (std::size_t(1) << 13)) return 1;
  return WorkThreads();
}

// The characters a key holds; each step of the sort orders the lines that share the steps
// before it by as many more.
constexpr quint32 kKeyCharacters = 16;
constexpr std::size_t kAhead = 16;

// The places of the characters `from` to `from` + 15 of a text in the code page, in two
// numbers that compare as the characters do.
void SetKey(quint64 (&key)[2], const char* text, quint32 length, quint32 from) {
  key[0] = key[1] = 0;
  const auto* at = reinterpret_cast<const quint8*>(text);
  for (quint32 c = from; c < std::min(length, from + kKeyCharacters); ++c)
    key[(c - from) / 8] |= quint64(kPlaceOfByte[at[c]]) << (56 - 8 * ((c - from) % 8));
}

}  // namespace

bool ListLineLess(const QString& a, const QString& b) {
  return CompareTexts(Utf16(a), a.size(), Utf16(b), b.size()) < 0;
}

void SortListEntries(std::vector<ListEntry>& entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const ListEntry& a, const ListEntry& b) {
    return ListLineLess(a.line, b.line);
  });
}

QString CompactList::line(qsizetype i) const {
  const Line& l = lines_[std::size_t(i)];
  if (l.wide) return QString(reinterpret_cast<const QChar*>(l.text), qsizetype(l.length));
  QString text(qsizetype(l.length), Qt::Uninitialized);
  QChar* out = text.data();
  for (quint32 c = 0; c < quint32(l.length); ++c)
    out[c] = QChar(kCp1252Characters[quint8(l.text[c])]);
  return text;
}

qsizetype CompactList::longest() const {
  quint32 longest = 0;
  for (const Line& l : lines_) longest = std::max(longest, quint32(l.length));
  return qsizetype(longest);
}

CompactList CompactList::Joined(std::vector<CompactList>& parts, std::span<const Slice> slices) {
  CompactList joined;
  std::size_t total = 0;
  for (const Slice& slice : slices) total += std::size_t(slice.end - slice.begin);
  joined.lines_.reserve(total);
  for (const Slice& slice : slices) {
    const Lines& from = parts[slice.part].lines_;
    joined.lines_.insert(joined.lines_.end(), from.begin() + slice.begin, from.begin() + slice.end);
  }
  for (CompactList& part : parts) {
    std::move(part.chunks_.begin(), part.chunks_.end(), std::back_inserter(joined.chunks_));
    joined.wide_ = joined.wide_ || part.wide_;
    part = CompactList();
  }
  return joined;
}

CompactList& CompactList::operator=(CompactList&& other) noexcept {
  chunks_ = std::move(other.chunks_);
  other.chunks_.clear();
  lines_ = std::move(other.lines_);
  other.lines_.clear();
  free_ = std::exchange(other.free_, nullptr);
  room_ = std::exchange(other.room_, 0);
  nextChunk_ = std::exchange(other.nextChunk_, 0);
  wide_ = std::exchange(other.wide_, false);
  return *this;
}

void CompactList::FreeChunk::operator()(char* chunk) const { GiveListMemory(chunk, bytes); }

char* CompactList::room(std::size_t bytes, bool wide) {
  const std::size_t skip = wide ? reinterpret_cast<quintptr>(free_) % 2 : 0;
  if (bytes + skip <= room_) {
    free_ += skip;
    room_ -= skip;
    return free_;
  }
  nextChunk_ = std::clamp(nextChunk_ * 2, kFirstChunk, kLargestChunk);
  const std::size_t size = std::max(nextChunk_, bytes);
  chunks_.emplace_back(static_cast<char*>(TakeListMemory(size)), FreeChunk{size});
  free_ = chunks_.back().get();
  room_ = size;
  return free_;
}

// The text is at free_, in room().
void CompactList::add(const char* text, quint32 length, bool wide, qint64 record) {
  const std::size_t bytes = wide ? 2 * std::size_t(length) : std::size_t(length);
  free_ += bytes;
  room_ -= bytes;
  Line line{{0, 0}, text, length, wide, qint32(record)};
  // A wide line's key stays empty: a list with one sorts by its texts.
  if (!wide) SetKey(line.key, text, length, 0);
  wide_ = wide_ || wide;
  lines_.push_back(line);
}

void CompactList::append(const QString& line, qint64 record) {
  const quint32 length = quint32(line.size());
  if (IsCp1252(line)) {
    const QByteArray bytes = ToCp1252(line);
    char* text = room(length, false);
    // An empty first line has no room yet to point at, and needs none.
    if (length > 0) std::memcpy(text, bytes.constData(), length);
    add(text, length, false, record);
  } else {
    char* text = room(2 * std::size_t(length), true);
    std::memcpy(text, line.utf16(), 2 * std::size_t(length));
    add(text, length, true, record);
  }
}

void CompactList::append(const ListLine& line, const char* record, qint64 index) {
  if (line.inCodePage()) {
    char* text = room(std::size_t(line.longest()), false);
    add(text, quint32(line.write(text, record)), false, index);
  } else {
    char* text = room(2 * std::size_t(line.longest()), true);
    add(text, quint32(line.write(reinterpret_cast<QChar*>(text), record)), true, index);
  }
}

// A line's key from its character `from` on, with its place in the run it is sorted in.
struct CompactList::Keyed {
  quint64 key[2];
  quint32 position;
  bool operator<(const Keyed& o) const {
    if (key[0] != o.key[0]) return key[0] < o.key[0];
    if (key[1] != o.key[1]) return key[1] < o.key[1];
    return position < o.position;
  }
  bool sameKey(const Keyed& o) const { return key[0] == o.key[0] && key[1] == o.key[1]; }
};

namespace {

// Adds to `ties` the runs among `n` lines from `first` on whose neighbours share their keys
// (`same(a, b)`), where a line goes on past the key's last character `end`, to be ordered from
// there on: lines that are equal up to their ends are equal.
template <class Same, class Length, class Runs>
void CollectTies(std::size_t first, std::size_t n, quint32 end, Same&& same, Length&& length,
                 Runs& ties) {
  for (std::size_t a = 0; a < n;) {
    std::size_t b = a + 1;
    bool longer = length(a) > end;
    for (; b < n && same(a, b); ++b) longer = longer || length(b) > end;
    if (b - a > 1 && longer) ties.push_back({first + a, first + b, end});
    a = b;
  }
}

}  // namespace

bool CompactList::KeyLess(const Line& a, const Line& b) {
  if (a.key[0] != b.key[0]) return a.key[0] < b.key[0];
  if (a.key[1] != b.key[1]) return a.key[1] < b.key[1];
  return a.record < b.record;
}

void CompactList::sortPart() { std::sort(lines_.begin(), lines_.end(), KeyLess); }

void CompactList::dropFrom(qint64 record) {
  lines_.erase(std::remove_if(lines_.begin(), lines_.end(),
                              [record](const Line& l) { return l.record >= record; }),
               lines_.end());
}

void CompactList::mergeSorted(std::vector<std::size_t> bounds) {
  if (bounds.size() <= 2) return;
  Lines merged(lines_.size());
  while (bounds.size() > 2) {
    const std::size_t runs = bounds.size() - 1;
    InParts(unsigned((runs + 1) / 2), [&](unsigned pair) {
      const std::size_t a = bounds[2 * pair];
      const std::size_t m = bounds[std::min<std::size_t>(2 * pair + 1, runs)];
      const std::size_t e = bounds[std::min<std::size_t>(2 * pair + 2, runs)];
      std::merge(lines_.begin() + std::ptrdiff_t(a), lines_.begin() + std::ptrdiff_t(m),
                 lines_.begin() + std::ptrdiff_t(m), lines_.begin() + std::ptrdiff_t(e),
                 merged.begin() + std::ptrdiff_t(a), KeyLess);
    });
    std::vector<std::size_t> next;
    for (std::size_t i = 0; i < runs; i += 2) next.push_back(bounds[i]);
    next.push_back(bounds.back());
    bounds = std::move(next);
    lines_.swap(merged);
  }
}

quint32 CompactList::shared(const Run& run) const {
  const Line& a = lines_[run.first];
  const auto* first = reinterpret_cast<const quint8*>(a.text) + run.from;
  quint32 shared = quint32(a.length) > run.from ? quint32(a.length) - run.from : 0;
  for (std::size_t i = run.first + 1; i < run.last && shared > 0; ++i) {
    const Line& b = lines_[i];
    const auto* other = reinterpret_cast<const quint8*>(b.text) + run.from;
    shared = std::min(shared, quint32(b.length) > run.from ? quint32(b.length) - run.from : 0);
    quint32 c = 0;
    while (c < shared && kPlaceOfByte[first[c]] == kPlaceOfByte[other[c]]) ++c;
    shared = c;
  }
  return shared;
}

// Lines sharing a key are ordered by the sixteen characters that follow what they all share,
// a step at a time, until none shares one: each step keys the lines of all its runs in one
// pass, asking for each text a little ahead of its turn (the texts of a run lie apart in
// memory). Lines of a fixed-width list often share many characters after the first sixteen,
// the blanks that fill a column: a step skips them at once.
void CompactList::sortRuns(std::vector<Run> runs) {
  std::vector<Keyed, ListAllocator<Keyed>> keyed;
  Lines sorted;
  std::vector<Run> next;
  while (!runs.empty()) {
    std::size_t total = 0;
    for (const Run& run : runs) total += run.last - run.first;
    keyed.resize(total);
    std::size_t k = 0;
    for (Run& run : runs) {
      for (std::size_t i = run.first; i < std::min(run.last, run.first + kAhead); ++i)
        __builtin_prefetch(lines_[i].text + run.from);
      run.from += shared(run);
      for (std::size_t i = run.first; i < run.last; ++i, ++k) {
        if (i + kAhead < run.last) __builtin_prefetch(lines_[i + kAhead].text + run.from);
        SetKey(keyed[k].key, lines_[i].text, lines_[i].length, run.from);
        keyed[k].position = quint32(i - run.first);
      }
    }
    next.clear();
    k = 0;
    for (const Run& run : runs) {
      const std::size_t size = run.last - run.first;
      Keyed* const order = keyed.data() + k;
      k += size;
      std::sort(order, order + size);
      sorted.resize(size);
      for (std::size_t i = 0; i < size; ++i) sorted[i] = lines_[run.first + order[i].position];
      std::copy(sorted.begin(), sorted.begin() + std::ptrdiff_t(size),
                lines_.begin() + std::ptrdiff_t(run.first));
      CollectTies(
          run.first, size, run.from + kKeyCharacters,
          [order](std::size_t a, std::size_t b) { return order[a].sameKey(order[b]); },
          [this, &run](std::size_t a) { return quint32(lines_[run.first + a].length); }, next);
    }
    runs.swap(next);
  }
}

void CompactList::sortTies() {
  std::vector<Run> ties;
  CollectTies(
      0, lines_.size(), kKeyCharacters,
      [this](std::size_t a, std::size_t b) {
        return lines_[a].key[0] == lines_[b].key[0] && lines_[a].key[1] == lines_[b].key[1];
      },
      [this](std::size_t a) { return quint32(lines_[a].length); }, ties);
  if (ties.empty()) return;
  // Shared out among a few threads by their lines.
  std::size_t tied = 0;
  for (const Run& run : ties) tied += run.last - run.first;
  const unsigned parts = SortThreads(tied);
  std::vector<std::vector<Run>> shares(parts);
  std::size_t counted = 0;
  for (const Run& run : ties) {
    shares[std::min<std::size_t>(parts - 1, counted * parts / tied)].push_back(run);
    counted += run.last - run.first;
  }
  InParts(parts, [&](unsigned part) { sortRuns(std::move(shares[part])); });
}

void CompactList::sortByTexts() {
  std::stable_sort(lines_.begin(), lines_.end(), [](const Line& a, const Line& b) {
    const auto text = [](const Line& l) { return reinterpret_cast<const char16_t*>(l.text); };
    if (a.wide && b.wide) return CompareTexts(text(a), a.length, text(b), b.length) < 0;
    if (a.wide) return CompareTexts(text(a), a.length, b.text, b.length) < 0;
    if (b.wide) return CompareTexts(a.text, a.length, text(b), b.length) < 0;
    return CompareTexts(a.text, a.length, b.text, b.length) < 0;
  });
}

void CompactList::sort() {
  const std::size_t n = lines_.size();
  if (n < 2) return;
  // The keys order lines in the code page; among equal ones the records keep the lines'
  // order, when the lines follow their records.
  bool follow = true;
  for (std::size_t i = 1; i < n && follow; ++i) follow = lines_[i - 1].record < lines_[i].record;
  if (wide_ || !follow) {
    sortByTexts();
    return;
  }
  const unsigned parts = SortThreads(n);
  std::vector<std::size_t> bounds;
  for (unsigned part = 0; part <= parts; ++part) bounds.push_back(n * part / parts);
  InParts(parts, [&](unsigned part) {
    std::sort(lines_.begin() + std::ptrdiff_t(bounds[part]),
              lines_.begin() + std::ptrdiff_t(bounds[part + 1]), KeyLess);
  });
  mergeSorted(std::move(bounds));
  sortTies();
}

CompactList CompactList::Merged(std::vector<CompactList>& parts) {
  std::vector<Slice> whole;
  std::vector<std::size_t> bounds = {0};
  for (std::size_t part = 0; part < parts.size(); ++part) {
    whole.push_back({part, 0, parts[part].size()});
    bounds.push_back(bounds.back() + parts[part].lines_.size());
  }
  CompactList merged = Joined(parts, whole);
  // The parts' lines of one record order each: merged by their keys, a wide list ends in its
  // records' order.
  merged.mergeSorted(std::move(bounds));
  if (merged.wide_)
    merged.sortByTexts();
  else
    merged.sortTies();
  return merged;
}

std::size_t CompactList::WorkingBytes(std::size_t lines, std::size_t bytes) {
  // The lines of the parts and joined, then joined and merged; their keys as ties are sorted.
  return bytes + lines * (2 * sizeof(Line) + sizeof(Keyed));
}

std::vector<ListEntry> CompactList::toEntries() const {
  std::vector<ListEntry> entries;
  entries.reserve(lines_.size());
  for (qsizetype i = 0; i < size(); ++i) entries.push_back(entry(i));
  return entries;
}

namespace {

// A buffer of list memory.
struct GiveBack {
  std::size_t bytes;
  void operator()(char* block) const { GiveListMemory(block, bytes); }
};
using ListBuffer = std::unique_ptr<char[], GiveBack>;
ListBuffer TakeBuffer(std::size_t bytes) {
  return ListBuffer(static_cast<char*>(TakeListMemory(bytes)), GiveBack{bytes});
}

// Makes the lines of the blocks handed to it on a few threads of their own, while the caller
// reads the next blocks: the reading and the lines' making overlap. Each thread writes into a
// list of its own; the lists are joined in the blocks' order at the end. The threads start
// with the first block handed over.
class LineMakers {
 public:
  LineMakers(const ListLine& line, std::size_t bufferBytes)
      : line_(line),
        threads_(std::max(WorkThreads(), 2u) - 1),
        parts_(threads_ + 1),
        bufferBytes_(bufferBytes) {}
  ~LineMakers() { stop(); }

  // A buffer to read the next block into, once one is free. A new one is made only while the
  // threads hold all the others: a search that lists few records reads into one alone.
  char* buffer() {
    std::unique_lock lock(mutex_);
    if (free_.empty() && buffers_.size() < threads_ + 2) {
      buffers_.push_back(TakeBuffer(bufferBytes_));
      return buffers_.back().get();
    }
    freed_.wait(lock, [this] { return !free_.empty(); });
    char* buffer = free_.back();
    free_.pop_back();
    return buffer;
  }
  // Hands over `block`, a buffer from buffer(), with the listed records at the given places.
  void hand(char* block, qint64 first, std::vector<int> listed) {
    if (workers_.empty())
      for (unsigned i = 0; i < threads_; ++i) workers_.emplace_back([this, i] { run(i); });
    std::lock_guard lock(mutex_);
    done_.push_back({});
    jobs_.push_back({block, first, std::move(listed), done_.size() - 1});
    handed_.notify_one();
  }
  // Makes the lines of `block` here, in their place among the blocks handed over, and frees it.
  void makeHere(char* block, qint64 first, const std::vector<int>& listed) {
    CompactList& own = parts_.back();
    const qsizetype begin = own.size();
    for (int at : listed) own.append(line_, block + qint64(at) * line_.recordSize(), first + at);
    std::lock_guard lock(mutex_);
    done_.push_back({threads_, begin, own.size()});
    free_.push_back(block);
  }
  // Every line, sorted or in the blocks' order.
  CompactList finish(bool sorted) {
    {
      std::unique_lock lock(mutex_);
      freed_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
    }
    stop();
    if (!sorted) return CompactList::Joined(parts_, done_);
    InParts(unsigned(parts_.size()), [this](unsigned part) { parts_[part].sortPart(); });
    return CompactList::Merged(parts_);
  }

 private:
  struct Job {
    char* block;
    qint64 first;
    std::vector<int> listed;
    std::size_t place;  // in done_
  };

  void run(unsigned part) {
    std::unique_lock lock(mutex_);
    for (;;) {
      handed_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
      if (jobs_.empty()) return;
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      ++busy_;
      lock.unlock();
      CompactList& own = parts_[part];
      const qsizetype begin = own.size();
      const int size = line_.recordSize();
      // The records' fields are in another processor's cache: each is asked for a few
      // records ahead.
      constexpr std::size_t kAheadRecords = 4;
      for (std::size_t k = 0; k < job.listed.size(); ++k) {
        if (k + kAheadRecords < job.listed.size())
          line_.prefetch(job.block + qint64(job.listed[k + kAheadRecords]) * size);
        const int at = job.listed[k];
        own.append(line_, job.block + qint64(at) * size, job.first + at);
      }
      lock.lock();
      done_[job.place] = {part, begin, own.size()};
      free_.push_back(job.block);
      --busy_;
      freed_.notify_one();  // only the caller waits for it
    }
  }

  void stop() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    handed_.notify_all();
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
  }

  const ListLine& line_;
  const unsigned threads_;
  std::vector<CompactList> parts_;        // one per thread, the caller's last
  std::vector<CompactList::Slice> done_;  // the lines of each block, in the blocks' order
  const std::size_t bufferBytes_;
  std::vector<ListBuffer> buffers_;
  std::vector<char*> free_;
  std::deque<Job> jobs_;
  int busy_ = 0;
  bool stopping_ = false;
  std::mutex mutex_;
  std::condition_variable handed_;  // a job for the threads, or the end
  std::condition_variable freed_;   // a buffer free, a job done
  std::vector<std::thread> workers_;
};

}  // namespace

namespace {

// Threads that read an archive's blocks at once: copying from the system's cache goes faster
// on a few of them, as does a network share with several reads under way.
unsigned ReadThreads(qint64 blocks) {
  if (blocks < 4) return 1;
  return unsigned(std::min<qint64>(blocks / 2, std::max(WorkThreads(), 2u)));
}

// Each of them reads a block in a few pieces, each into a buffer of its own small enough to
// stay in the processor's cache while its records are tested and listed.
constexpr qint64 kPiecesPerBlock = 4;

struct Piece {
  qint64 first = 0;
  qint64 n = 0;  // none past the last record
};
Piece PieceOf(qint64 piece, qint64 perBlock, qint64 count) {
  const qint64 block = piece / kPiecesPerBlock * perBlock;
  const qint64 part = piece % kPiecesPerBlock;
  const qint64 first = block + part * perBlock / kPiecesPerBlock;
  const qint64 end = std::min(block + (part + 1) * perBlock / kPiecesPerBlock, count);
  return {first, std::max<qint64>(0, end - first)};
}
qint64 LargestPiece(qint64 perBlock) {
  return std::max<qint64>(1, (perBlock + kPiecesPerBlock - 1) / kPiecesPerBlock);
}

// Each thread takes the next piece still unread, reads it, tests its records and makes their
// lines into a list of its own, which it sorts when it finds no piece left, while the others
// may still read; the lists are then merged, or joined in the pieces' order. A piece that
// cannot be read ends the list before its block, as a single reader's would end.
CompactResult ListInParallel(const RecordFile& archive, qint64 count, const ListLine& line,
                             const RecordTest& test, bool sorted) {
  const int size = line.recordSize();
  const qint64 perBlock = RecordsPerBlock(size);
  const qint64 blocks = (count + perBlock - 1) / perBlock;
  const qint64 pieces = blocks * kPiecesPerBlock;
  const unsigned threads = ReadThreads(blocks);
  std::vector<CompactList> parts(threads);
  std::vector<CompactList::Slice> done(static_cast<std::size_t>(pieces));
  std::atomic<qint64> next{0};
  std::atomic<qint64> failed{pieces};  // the first piece that could not be read
  InParts(threads, [&](unsigned part) {
    const ListBuffer buffer = TakeBuffer(std::size_t(LargestPiece(perBlock) * size));
    char* const records = buffer.get();
    CompactList& own = parts[part];
    // Room for a thread's share of a whole archive: a list of every record never grows. A
    // shorter one leaves the rest unwritten, which costs nothing.
    own.reserve(count / threads + perBlock);
    for (;;) {
      const qint64 at = next.fetch_add(1);
      if (at >= failed.load()) break;
      const Piece piece = PieceOf(at, perBlock, count);
      if (piece.n > 0 && !archive.readRecordsAt(piece.first, records, piece.n)) {
        qint64 seen = failed.load();
        while (at < seen && !failed.compare_exchange_weak(seen, at)) {
        }
        break;
      }
      const qsizetype begin = own.size();
      for (qint64 i = 0; i < piece.n; ++i)
        if (test(records + i * size)) own.append(line, records + i * size, piece.first + i);
      done[std::size_t(at)] = {part, begin, own.size()};
    }
    if (sorted) own.sortPart();
  });
  CompactResult result;
  // The whole blocks before the first piece that failed.
  const qint64 read = failed.load() / kPiecesPerBlock * kPiecesPerBlock;
  result.ok = read == pieces;
  if (!sorted) {
    result.lines = CompactList::Joined(parts, std::span(done.data(), std::size_t(read)));
    return result;
  }
  if (!result.ok)
    for (CompactList& part : parts) part.dropFrom(read / kPiecesPerBlock * perBlock);
  result.lines = CompactList::Merged(parts);
  return result;
}

}  // namespace

CompactResult ListRecordsCompact(const QString& path, const ListLine& line, const RecordTest& test,
                                 bool sorted, TestThreads threads) {
  // From here on the list writes its own memory; nothing more is made ready meanwhile.
  ListStarts();
  CompactResult result;
  const int size = line.recordSize();
  RecordFile archive(path, size);
  if (!archive.open()) {
    result.ok = false;
    result.failure = archive.failure();
    return result;
  }
  const qint64 count = archive.count();
  if (count <= 0) {
    result.ok = count == 0;
    return result;
  }
  if (threads == TestThreads::Any) return ListInParallel(archive, count, line, test, sorted);
  const qint64 perBlock = RecordsPerBlock(size);
  // The test runs here, on the caller's thread, as the windows' tests expect.
  LineMakers makers(line, std::size_t(perBlock * size));
  for (qint64 first = 0; first < count; first += perBlock) {
    const qint64 n = std::min(perBlock, count - first);
    char* block = makers.buffer();
    if (!archive.readRecords(block, n)) {
      result.ok = false;
      makers.makeHere(block, first, {});
      break;
    }
    std::vector<int> listed;
    listed.reserve(std::size_t(n));
    for (qint64 i = 0; i < n; ++i)
      if (test(block + i * size)) listed.push_back(int(i));
    // A few lines are made sooner here than handed over.
    if (listed.size() * 8 < std::size_t(n))
      makers.makeHere(block, first, listed);
    else
      makers.hand(block, first, std::move(listed));
  }
  result.lines = makers.finish(sorted);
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

void PrepareListing(const QString& path, const ListLine& line) {
  PrepareListMemory([path, line]() -> std::size_t {
    RecordFile archive(path, line.recordSize());
    if (!archive.openForReading()) return 0;
    const qint64 count = archive.count();
    if (count <= 0) return 0;
    // A few records spread over the archive tell how long its lines are.
    const qint64 samples = std::min<qint64>(count, 16);
    QByteArray record(line.recordSize(), Qt::Uninitialized);
    std::vector<QChar> text(std::size_t(line.longest()));
    qint64 characters = 0;
    for (qint64 i = 0; i < samples; ++i) {
      if (!archive.readRecordsAt(count * i / samples, record.data(), 1)) return 0;
      characters += line.write(text.data(), record.constData());
    }
    const qint64 perBlock = RecordsPerBlock(line.recordSize());
    const qint64 buffered = ReadThreads((count + perBlock - 1) / perBlock) * LargestPiece(perBlock);
    return CompactList::WorkingBytes(
        std::size_t(count), std::size_t(count * characters / samples * (line.inCodePage() ? 1 : 2) +
                                        buffered * line.recordSize()));
  });
}
