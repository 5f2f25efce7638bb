#include "common/result_list.h"

#include <sys/mman.h>

#include <QFile>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "common/cp1252.h"
#include "common/in_order.h"
#include "common/record.h"
#include "common/record_file.h"
#include "common/text.h"

namespace {

char16_t FoldAZ(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c; }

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

// Negative, zero or positive as the text at `a` sorts before, with or after the one at `b`;
// their first `from` characters are known to be equal in the order.
int CompareLineTexts(const char16_t* a, qsizetype na, const char16_t* b, qsizetype nb,
                     qsizetype from = 0) {
  const qsizetype n = std::min(na, nb);
  for (qsizetype i = from; i < n; ++i) {
    if (a[i] == b[i]) continue;
    const char16_t ca = FoldAZ(a[i]);
    const char16_t cb = FoldAZ(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return na < nb ? -1 : na > nb ? 1 : 0;
}

int CompareLines(const QString& a, const QString& b) {
  return CompareLineTexts(reinterpret_cast<const char16_t*>(a.utf16()), a.size(),
                          reinterpret_cast<const char16_t*>(b.utf16()), b.size());
}

// Four characters of a line from `from` on, A-Z folded, zero beyond its end, as a number that
// orders as they do.
quint64 FoldedWord(const char16_t* text, quint32 length, quint32 from) {
  quint64 word = 0;
  for (quint32 i = from; i < from + 4; ++i)
    word = (word << 16) | (i < length ? FoldAZ(text[i]) : 0);
  return word;
}

// The blocks of a list's texts: the first small, each next one twice as large up to the
// largest.
constexpr std::size_t kFirstChunk = std::size_t(1) << 15;
constexpr std::size_t kLargestChunk = std::size_t(1) << 20;

// The largest blocks of the lists freed lately, kept for the next list: a search that follows
// another writes into memory the system has already handed over, instead of having every page
// of a long list found and cleared again. The system may take the kept pages back whenever it
// needs them.
class ChunkPool {
 public:
  static constexpr std::size_t kKept = 64;  // 128 MiB at most

  char16_t* take() {
    std::lock_guard lock(mutex_);
    if (kept_.empty()) return nullptr;
    char16_t* chunk = kept_.back();
    kept_.pop_back();
    return chunk;
  }
  void give(char16_t* chunk) {
    {
      std::lock_guard lock(mutex_);
      if (kept_.size() < kKept) {
        ::madvise(chunk, kLargestChunk * sizeof(char16_t), MADV_FREE);
        kept_.push_back(chunk);
        return;
      }
    }
    std::free(chunk);
  }

 private:
  std::mutex mutex_;
  std::vector<char16_t*> kept_;
};

ChunkPool& Pool() {
  static ChunkPool* pool = new ChunkPool;  // never freed: lists may outlive the statics
  return *pool;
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
  return QString(reinterpret_cast<const QChar*>(l.text), qsizetype(l.length));
}

qsizetype CompactList::longest() const {
  quint32 longest = 0;
  for (const Line& l : lines_) longest = std::max(longest, l.length);
  return qsizetype(longest);
}

CompactList CompactList::Joined(std::vector<CompactList>& parts, std::span<const Slice> slices) {
  CompactList joined;
  std::size_t total = 0;
  for (const Slice& slice : slices) total += std::size_t(slice.end - slice.begin);
  joined.lines_.reserve(total);
  for (const Slice& slice : slices) {
    const std::vector<Line>& from = parts[slice.part].lines_;
    joined.lines_.insert(joined.lines_.end(), from.begin() + slice.begin, from.begin() + slice.end);
  }
  for (CompactList& part : parts) {
    std::move(part.chunks_.begin(), part.chunks_.end(), std::back_inserter(joined.chunks_));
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
  return *this;
}

void CompactList::FreeChunk::operator()(char16_t* chunk) const {
  if (size == kLargestChunk)
    Pool().give(chunk);
  else
    std::free(chunk);
}

char16_t* CompactList::room(std::size_t characters) {
  if (characters <= room_) return free_;
  nextChunk_ = std::clamp(nextChunk_ * 2, kFirstChunk, kLargestChunk);
  const std::size_t size = std::max(nextChunk_, characters);
  char16_t* chunk = size == kLargestChunk ? Pool().take() : nullptr;
  if (!chunk) chunk = static_cast<char16_t*>(std::malloc(size * sizeof(char16_t)));
  if (!chunk) throw std::bad_alloc();
  chunks_.emplace_back(chunk, FreeChunk{size});
  free_ = chunk;
  room_ = size;
  return free_;
}

void CompactList::append(const QString& line, qint64 record) {
  const std::size_t length = std::size_t(line.size());
  char16_t* text = room(length);
  std::copy_n(reinterpret_cast<const char16_t*>(line.utf16()), length, text);
  free_ += length;
  room_ -= length;
  lines_.push_back({{FoldedWord(text, quint32(length), 0), FoldedWord(text, quint32(length), 4)},
                    text,
                    quint32(length),
                    record});
}

void CompactList::append(const ListLine& line, const char* record, qint64 index) {
  char16_t* text = room(std::size_t(line.longest()));
  const int length = line.write(reinterpret_cast<QChar*>(text), record);
  free_ += length;
  room_ -= std::size_t(length);
  lines_.push_back({{FoldedWord(text, quint32(length), 0), FoldedWord(text, quint32(length), 4)},
                    text,
                    quint32(length),
                    index});
}

namespace {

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

}  // namespace

// The lines are sorted sixteen characters at a time: small items that sort fast, equal ones in
// their order; the lines of each run that shares them by the next sixteen, and past a few
// steps by the whole comparison. The first eight characters are kept with each line; the rest
// are read from the texts, every run of a step in one pass, each text asked for a little ahead
// of its turn (the texts of a run lie apart in memory).
struct CompactList::Keyed {
  quint64 key[4];
  quint32 position;  // in its run
  bool operator<(const Keyed& o) const {
    for (int w = 0; w < 4; ++w)
      if (key[w] != o.key[w]) return key[w] < o.key[w];
    return position < o.position;
  }
  bool sameKey(const Keyed& o) const {
    return key[0] == o.key[0] && key[1] == o.key[1] && key[2] == o.key[2] && key[3] == o.key[3];
  }
};

namespace {
constexpr quint32 kSortSteps = 3;
constexpr quint32 kStepCharacters = 16;
constexpr std::size_t kAhead = 16;
}  // namespace

void CompactList::keyLine(Keyed& keyed, const Line& l, quint32 depth, quint32 position) {
  const quint32 from = depth * kStepCharacters;
  if (depth == 0) {
    keyed.key[0] = l.key[0];
    keyed.key[1] = l.key[1];
  } else {
    keyed.key[0] = FoldedWord(l.text, l.length, from);
    keyed.key[1] = FoldedWord(l.text, l.length, from + 4);
  }
  keyed.key[2] = FoldedWord(l.text, l.length, from + 8);
  keyed.key[3] = FoldedWord(l.text, l.length, from + 12);
  keyed.position = position;
}

void CompactList::splitRun(const Run& run, const Keyed* order, quint32 depth,
                           std::vector<Run>& next, std::vector<Run>& ended) const {
  const std::size_t size = run.last - run.first;
  const quint32 end = (depth + 1) * kStepCharacters;
  for (std::size_t a = 0; a < size;) {
    std::size_t b = a + 1;
    while (b < size && order[b].sameKey(order[a])) ++b;
    if (b - a > 1) {
      bool longer = false;
      for (std::size_t i = a; i < b && !longer; ++i) longer = lines_[run.first + i].length > end;
      (longer ? next : ended).push_back({run.first + a, run.first + b});
    }
    a = b;
  }
}

void CompactList::sortRuns(std::vector<Run> runs, quint32 depth) {
  std::vector<Run> ended;  // lines equal up to the end of the shorter: their lengths decide
  std::vector<Keyed> keyed;
  std::vector<std::size_t> at;  // the lines of the runs, one after another
  std::vector<Line> sorted;
  for (; depth < kSortSteps && !runs.empty(); ++depth) {
    const quint32 from = depth * kStepCharacters;
    at.clear();
    for (const Run& run : runs)
      for (std::size_t i = run.first; i < run.last; ++i) at.push_back(i);
    keyed.resize(at.size());
    std::size_t k = 0;
    for (const Run& run : runs)
      for (std::size_t i = run.first; i < run.last; ++i, ++k) {
        if (k + kAhead < at.size()) __builtin_prefetch(lines_[at[k + kAhead]].text + from);
        keyLine(keyed[k], lines_[i], depth, quint32(i - run.first));
      }
    std::vector<Run> next;
    k = 0;
    for (const Run& run : runs) {
      const std::size_t size = run.last - run.first;
      Keyed* const order = keyed.data() + k;
      k += size;
      std::sort(order, order + size);
      sorted.resize(size);
      for (std::size_t i = 0; i < size; ++i) sorted[i] = lines_[run.first + order[i].position];
      std::copy(sorted.begin(), sorted.end(), lines_.begin() + std::ptrdiff_t(run.first));
      splitRun(run, order, depth, next, ended);
    }
    runs = std::move(next);
  }
  // Past the steps the whole comparison decides; it gives the lines that ended their lengths'
  // order as well.
  const quint32 from = kSortSteps * kStepCharacters;
  for (const std::vector<Run>* list : {&runs, &ended})
    for (const Run& run : *list)
      std::stable_sort(lines_.begin() + std::ptrdiff_t(run.first),
                       lines_.begin() + std::ptrdiff_t(run.last),
                       [from](const Line& a, const Line& b) {
                         return CompareLineTexts(a.text, a.length, b.text, b.length, from) < 0;
                       });
}

void CompactList::sort() {
  const std::size_t n = lines_.size();
  if (n < 2) return;
  const unsigned parts = SortThreads(n);
  // The first step over the whole list: each part keyed and sorted on its own, then merged.
  std::vector<Keyed> order(n);
  const auto partBegin = [n, parts](unsigned part) { return n * part / parts; };
  InParts(parts, [&](unsigned part) {
    const std::size_t begin = partBegin(part);
    const std::size_t end = partBegin(part + 1);
    for (std::size_t i = begin; i < end; ++i) keyLine(order[i], lines_[i], 0, quint32(i));
    std::sort(order.begin() + std::ptrdiff_t(begin), order.begin() + std::ptrdiff_t(end));
  });
  for (unsigned width = 1; width < parts; width *= 2)
    for (unsigned part = 0; part + width < parts; part += 2 * width)
      std::inplace_merge(
          order.begin() + std::ptrdiff_t(partBegin(part)),
          order.begin() + std::ptrdiff_t(partBegin(part + width)),
          order.begin() + std::ptrdiff_t(partBegin(std::min(part + 2 * width, parts))));
  {
    std::vector<Line> sorted(n);
    InParts(parts, [&](unsigned part) {
      const std::size_t end = partBegin(part + 1);
      for (std::size_t i = partBegin(part); i < end; ++i) {
        if (i + kAhead < end) __builtin_prefetch(&lines_[order[i + kAhead].position]);
        sorted[i] = lines_[order[i].position];
      }
    });
    lines_.swap(sorted);
  }
  // The runs that share the first step's characters, shared out among the parts by their
  // lines, each part sorting its own to the end.
  std::vector<Run> next, ended;
  splitRun({0, n}, order.data(), 0, next, ended);
  order = {};
  std::size_t tied = 0;
  for (const Run& run : next) tied += run.last - run.first;
  std::vector<std::vector<Run>> shares(parts);
  std::size_t counted = 0;
  for (const Run& run : next) {
    shares[std::min<std::size_t>(parts - 1, counted * parts / std::max<std::size_t>(tied, 1))]
        .push_back(run);
    counted += run.last - run.first;
  }
  shares.back().insert(shares.back().end(), ended.begin(), ended.end());
  InParts(parts, [&](unsigned part) { sortRuns(std::move(shares[part]), 1); });
}

std::vector<ListEntry> CompactList::toEntries() const {
  std::vector<ListEntry> entries;
  entries.reserve(lines_.size());
  for (qsizetype i = 0; i < size(); ++i) entries.push_back(entry(i));
  return entries;
}

namespace {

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
      buffers_.emplace_back(new char[bufferBytes_]);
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
  // Every line, in the blocks' order.
  CompactList finish() {
    {
      std::unique_lock lock(mutex_);
      freed_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
    }
    stop();
    return CompactList::Joined(parts_, done_);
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
  std::vector<std::unique_ptr<char[]>> buffers_;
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

// Each thread takes the next block still unread, reads it, tests its records and makes their
// lines into a list of its own; the lists are joined in the blocks' order. A block that cannot
// be read ends the list before it, as a single reader's would end.
CompactResult ListInParallel(const RecordFile& archive, qint64 count, qint64 perBlock,
                             const ListLine& line, const RecordTest& test) {
  const int size = line.recordSize();
  const qint64 blocks = (count + perBlock - 1) / perBlock;
  const unsigned threads = ReadThreads(blocks);
  std::vector<CompactList> parts(threads);
  std::vector<CompactList::Slice> done(static_cast<std::size_t>(blocks));
  std::atomic<qint64> next{0};
  std::atomic<qint64> failed{blocks};  // the first block that could not be read
  InParts(threads, [&](unsigned part) {
    const std::unique_ptr<char[]> block(new char[std::size_t(perBlock * size)]);
    CompactList& own = parts[part];
    for (;;) {
      const qint64 at = next.fetch_add(1);
      if (at >= failed.load()) return;
      const qint64 first = at * perBlock;
      const qint64 n = std::min(perBlock, count - first);
      if (!archive.readRecordsAt(first, block.get(), n)) {
        qint64 seen = failed.load();
        while (at < seen && !failed.compare_exchange_weak(seen, at)) {
        }
        return;
      }
      const qsizetype begin = own.size();
      for (qint64 i = 0; i < n; ++i)
        if (test(block.get() + i * size)) own.append(line, block.get() + i * size, first + i);
      done[std::size_t(at)] = {part, begin, own.size()};
    }
  });
  CompactResult result;
  const qint64 read = failed.load();
  result.ok = read == blocks;
  result.lines = CompactList::Joined(parts, std::span(done.data(), std::size_t(read)));
  return result;
}

}  // namespace

CompactResult ListRecordsCompact(const QString& path, const ListLine& line, const RecordTest& test,
                                 bool sorted, TestThreads threads) {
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
  const qint64 perBlock = RecordsPerBlock(size);
  if (threads == TestThreads::Any) {
    result = ListInParallel(archive, count, perBlock, line, test);
    if (sorted) result.lines.sort();
    return result;
  }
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
  result.lines = makers.finish();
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
