#include "common/list_memory.h"

#include <sys/mman.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Smaller blocks come from the ordinary heap, which keeps them anyway. Larger ones are cut in
// steps of this size, so that the places let go join up again.
constexpr std::size_t kStep = std::size_t(1) << 16;
// The addresses the large blocks are taken from; a page costs nothing until it is written.
constexpr std::size_t kRange = std::size_t(1) << 32;
// The pages kept for the next list; those of a larger one go back to the system.
constexpr std::size_t kKept = std::size_t(256) << 20;
// Memory is made ready this much at a time: a list that takes memory meanwhile waits little.
constexpr std::size_t kReadyStep = std::size_t(1) << 20;
constexpr std::size_t kPage = 4096;

std::size_t InSteps(std::size_t bytes) { return (bytes + kStep - 1) & ~(kStep - 1); }

class Range {
 public:
  Range() {
#if !defined(__SANITIZE_ADDRESS__)  // the address checker watches the heap's blocks only
    void* base = ::mmap(nullptr, kRange, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (base == MAP_FAILED) return;
    base_ = static_cast<char*>(base);
    free_.emplace(0, kRange);
#endif
  }

  bool holds(const void* block) const {
    const char* at = static_cast<const char*>(block);
    return base_ && at >= base_ && at < base_ + kRange;
  }

  // The lowest free place of `bytes` (in steps); nullptr when there is none.
  char* take(std::size_t bytes) {
    if (!base_) return nullptr;
    std::lock_guard lock(mutex_);
    listStarted();
    for (auto it = free_.begin(); it != free_.end(); ++it) {
      if (it->second < bytes) continue;
      const std::size_t at = it->first;
      const std::size_t left = it->second - bytes;
      free_.erase(it);
      if (left > 0) free_.emplace(at + bytes, left);
      return base_ + at;
    }
    return nullptr;
  }

  void give(char* block, std::size_t bytes) {
    const std::size_t at = std::size_t(block - base_);
    // Pages beyond those kept go back to the system; they are cleared again when next taken.
    if (at + bytes > kKept) {
      const std::size_t from = std::max(at, kKept);
      ::madvise(base_ + from, at + bytes - from, MADV_DONTNEED);
    }
    std::lock_guard lock(mutex_);
    release(at, bytes);
  }

  void listStarts() {
    std::lock_guard lock(mutex_);
    listStarted();
  }

  void prepare(std::function<std::size_t()> bytes) {
    if (!base_) return;
    std::uint64_t lists = 0;
    {
      std::lock_guard lock(mutex_);
      ++asked_;
      lists = lists_;
    }
    std::thread([this, lists, bytes = std::move(bytes)] {
      const std::size_t wanted = std::min(InSteps(bytes()), kKept);
      std::unique_lock lock(mutex_);
      // A list that started while the archive was measured has ended this preparation.
      if (lists_ == lists) wanted_ = std::max(wanted_, wanted);
      // One thread writes the pages; another asking meanwhile only raises what it writes.
      if (!writing_) {
        writing_ = true;
        makeReady(lock);
        writing_ = false;
      }
      --asked_;
      done_.notify_all();
    }).detach();
  }

  std::size_t ready() {
    std::lock_guard lock(mutex_);
    return ready_;
  }

  void wait() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return asked_ == 0; });
  }

 private:
  // A list being made writes its own pages: making more ready now would only hold it up, and a
  // preparation still measuring its archive makes nothing ready any more.
  void listStarted() {
    wanted_ = std::min(wanted_, ready_);
    ++lists_;
  }

  // Adds [at, at + bytes) to the free places, joined with its neighbours.
  void release(std::size_t at, std::size_t bytes) {
    auto next = free_.lower_bound(at);
    if (next != free_.end() && at + bytes == next->first) {
      bytes += next->second;
      next = free_.erase(next);
    }
    if (next != free_.begin()) {
      const auto before = std::prev(next);
      if (before->first + before->second == at) {
        before->second += bytes;
        return;
      }
    }
    free_.emplace_hint(next, at, bytes);
  }

  // Takes the free parts of [from, to) out of the free places.
  std::vector<std::pair<std::size_t, std::size_t>> reserve(std::size_t from, std::size_t to) {
    std::vector<std::pair<std::size_t, std::size_t>> parts;
    auto it = free_.upper_bound(from);
    if (it != free_.begin()) --it;
    while (it != free_.end() && it->first < to) {
      const std::size_t begin = std::max(it->first, from);
      const std::size_t end = std::min(it->first + it->second, to);
      if (begin >= end) {
        ++it;
        continue;
      }
      const auto [at, size] = *it;
      it = free_.erase(it);
      if (at < begin) free_.emplace(at, begin - at);
      if (end < at + size) it = free_.emplace(end, at + size - end).first;
      parts.emplace_back(begin, end - begin);
    }
    return parts;
  }

  // Writes every page of the range from the lowest up to what is wanted, a step at a time; the
  // places a list holds meanwhile are its own to write.
  void makeReady(std::unique_lock<std::mutex>& lock) {
    while (ready_ < wanted_) {
      const std::size_t from = ready_;
      const auto parts = reserve(from, from + kReadyStep);
      lock.unlock();
      for (const auto& [at, size] : parts)
        for (std::size_t page = 0; page < size; page += kPage)
          static_cast<volatile char*>(base_)[at + page] = 0;
      lock.lock();
      for (const auto& [at, size] : parts) release(at, size);
      ready_ = from + kReadyStep;
    }
  }

  char* base_ = nullptr;
  std::map<std::size_t, std::size_t> free_;  // place -> bytes
  std::size_t ready_ = 0;                    // the pages below have been written
  std::size_t wanted_ = 0;
  int asked_ = 0;            // preparations not yet done
  std::uint64_t lists_ = 0;  // lists started so far
  bool writing_ = false;
  std::mutex mutex_;
  std::condition_variable done_;
};

Range& TheRange() {
  static Range* range = new Range;  // never freed: lists may outlive the statics
  return *range;
}

}  // namespace

void* TakeListMemory(std::size_t bytes) {
  if (bytes >= kStep)
    if (char* block = TheRange().take(InSteps(bytes))) return block;
  if (void* block = std::malloc(std::max<std::size_t>(bytes, 1))) return block;
  throw std::bad_alloc();
}

void GiveListMemory(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  Range& range = TheRange();
  if (range.holds(block))
    range.give(static_cast<char*>(block), InSteps(bytes));
  else
    std::free(block);
}

void PrepareListMemory(std::function<std::size_t()> bytes) { TheRange().prepare(std::move(bytes)); }

void ListStarts() { TheRange().listStarts(); }

std::size_t ReadyListMemory() { return TheRange().ready(); }

void WaitForListMemory() { TheRange().wait(); }
