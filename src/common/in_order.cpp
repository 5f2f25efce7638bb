/*
 * Runs numbered parts on a pool of threads while the caller takes the results in order. Workers
 * claim the next number, make the part unlocked and leave it in a ring of slots; the caller waits
 * for each slot in turn, empties it and so lets a further part start. One mutex guards the ring,
 * the counters and the spare buffers.
 */
#include "common/in_order.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// hardware_concurrency may report 0, which the clamp turns into 1.
unsigned WorkThreads() { return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u); }

bool MakeInOrder(qint64 parts, unsigned threads,
                 const std::function<bool(qint64 part, QByteArray& bytes)>& make,
                 const std::function<bool(QByteArray& bytes)>& take) {
  enum class State { Waiting, Made, Failed };
  struct Slot {
    QByteArray bytes;
    State state = State::Waiting;
  };
  threads = std::max(threads, 1u);
  const qint64 ahead = qint64(threads) + 2;
  std::vector<Slot> ring(static_cast<std::size_t>(ahead));  // part p in place p % ahead
  std::vector<QByteArray> spare;                            // taken parts' room, for the next ones
  std::mutex mutex;
  std::condition_variable changed;
  qint64 next = 0, taken = 0;
  bool stop = false;

  const auto work = [&] {
    std::unique_lock lock(mutex);
    for (;;) {
      // Keeps two parts from sharing a slot: with 4 threads the ring has 6 places, and part 6 may
      // start only after part 0 has left place 0.
      changed.wait(lock, [&] { return stop || next >= parts || next < taken + ahead; });
      if (stop || next >= parts) return;
      const qint64 part = next++;
      QByteArray bytes;
      if (!spare.empty()) {
        bytes = std::move(spare.back());
        spare.pop_back();
      }
      lock.unlock();
      const bool made = make(part, bytes);
      lock.lock();
      Slot& slot = ring[std::size_t(part % ahead)];
      slot.bytes = std::move(bytes);
      slot.state = made ? State::Made : State::Failed;
      changed.notify_all();
      // The failure waits in its slot, so the caller still takes the parts before it.
      if (!made) return;
    }
  };
  std::vector<std::thread> pool;
  for (unsigned i = 0; i < threads; ++i) pool.emplace_back(work);

  bool ok = true;
  for (qint64 part = 0; part < parts && ok; ++part) {
    QByteArray bytes;
    {
      std::unique_lock lock(mutex);
      Slot& slot = ring[std::size_t(part % ahead)];
      changed.wait(lock, [&] { return slot.state != State::Waiting; });
      ok = slot.state == State::Made;
      bytes = std::move(slot.bytes);
      slot.bytes = QByteArray();
      slot.state = State::Waiting;
      taken = part + 1;
    }
    changed.notify_all();
    // Called without the mutex, so workers go on meanwhile.
    ok = ok && take(bytes);
    bytes.resize(0);
    std::lock_guard lock(mutex);
    spare.push_back(std::move(bytes));
  }
  {
    std::lock_guard lock(mutex);
    stop = true;
  }
  // Wakes the waiting workers, which would otherwise block the joins; a part already being made is
  // finished first.
  changed.notify_all();
  for (std::thread& thread : pool) thread.join();
  return ok;
}
