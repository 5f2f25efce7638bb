// The memory of the result lists: a block let go is what the next list takes, blocks in use
// never share a byte, memory asked for beforehand is made ready, and a list that starts ends
// the making ready.
#include "common/list_memory.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "common/record.h"
#include "common/result_list.h"

namespace {

constexpr std::size_t kMiB = std::size_t(1) << 20;

struct Held {
  char* block;
  std::size_t bytes;
  char mark;
};

// Takes blocks of the given sizes, marks every byte of each with its own mark, and checks that
// no mark was overwritten before giving them all back.
void TakeMarkCheckGive(const std::vector<std::size_t>& sizes, char firstMark) {
  std::vector<Held> held;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    Held h{static_cast<char*>(TakeListMemory(sizes[i])), sizes[i], char(firstMark + i)};
    std::memset(h.block, h.mark, h.bytes);
    held.push_back(h);
  }
  for (const Held& h : held)
    for (std::size_t at = 0; at < h.bytes; at += 997)
      ASSERT_EQ(h.block[at], h.mark) << "block of " << h.bytes << " bytes, byte " << at;
  for (const Held& h : held) GiveListMemory(h.block, h.bytes);
}

TEST(ListMemory, ABlockLetGoIsTakenAgainByTheNextList) {
  // Large and small blocks alike: a list that follows another writes where it wrote.
  for (const std::size_t bytes : {std::size_t(100), 64 * std::size_t(1024), 3 * kMiB + 5}) {
    void* first = TakeListMemory(bytes);
    GiveListMemory(first, bytes);
    void* second = TakeListMemory(bytes);
    GiveListMemory(second, bytes);
#if !defined(__SANITIZE_ADDRESS__)
    if (bytes >= 64 * 1024) {
      EXPECT_EQ(second, first) << bytes;
    }
#endif
  }
  // Two neighbours let go make room for one block as large as both, in their place.
  char* low = static_cast<char*>(TakeListMemory(2 * kMiB));
  char* high = static_cast<char*>(TakeListMemory(2 * kMiB));
  GiveListMemory(low, 2 * kMiB);
  GiveListMemory(high, 2 * kMiB);
  char* both = static_cast<char*>(TakeListMemory(4 * kMiB));
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(both, std::min(low, high));
#endif
  GiveListMemory(both, 4 * kMiB);
}

TEST(ListMemory, BlocksInUseNeverShareAByte) {
  TakeMarkCheckGive({70000, kMiB, 100, 5 * kMiB + 1, 65536, 65537, 2 * kMiB}, 'a');
  // Several threads taking and giving at once.
  std::vector<std::thread> threads;
  for (char t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int round = 0; round < 20; ++round)
        TakeMarkCheckGive({kMiB + std::size_t(round) * 4096, 200000, 3 * kMiB}, char('A' + 3 * t));
    });
  for (std::thread& thread : threads) thread.join();
}

TEST(ListMemory, MemoryAskedForBeforehandIsMadeReady) {
  const std::size_t wanted = ReadyListMemory() + 24 * kMiB;
  PrepareListMemory([wanted] { return wanted; });
  WaitForListMemory();
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_GE(ReadyListMemory(), wanted);
#endif
  // Asking for what is ready already makes nothing more ready.
  const std::size_t ready = ReadyListMemory();
  PrepareListMemory([ready] { return ready / 2; });
  WaitForListMemory();
  EXPECT_EQ(ReadyListMemory(), ready);
  // A list that starts meanwhile takes and writes its blocks as ever (making more ready stops
  // for it).
  PrepareListMemory([ready] { return ready + 64 * kMiB; });
  for (int round = 0; round < 10; ++round) TakeMarkCheckGive({kMiB, 4 * kMiB, 300000}, 'p');
  WaitForListMemory();
}

// A list that starts while the preparing thread still measures its archive: the measure, once
// told, makes nothing ready, whether the list takes large blocks or, listing an empty archive,
// none at all. The thread is held in its measuring step until the list has started.
TEST(ListMemory, AListThatStartsWhileTheArchiveIsMeasuredEndsThePreparation) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address checker's builds keep no list memory of their own";
#else
  static constexpr FieldDef kFields[] = {{"Nome", 20}};
  static constexpr RecordLayout kLayout{kFields};
  static constexpr LineColumn kColumns[] = {ListRest("Nome")};
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const struct {
    const char* list;
    std::function<void()> start;
  } lists[] = {
      {"of large blocks",
       [] {
         TakeMarkCheckGive({4 * kMiB, kMiB}, 'm');
       }},
      {"of an empty archive",
       [&] {
         const CompactResult listed =
             ListRecordsCompact(folder.filePath(QStringLiteral("Vuoto.pro")),
                                ListLine(kLayout, kColumns), [](const char*) { return true; });
         EXPECT_TRUE(listed.ok && listed.lines.empty());
       }},
  };
  for (const auto& l : lists) {
    SCOPED_TRACE(l.list);
    WaitForListMemory();
    const std::size_t ready = ReadyListMemory();
    std::promise<void> measuring, told;
    std::shared_future<void> tell = told.get_future().share();
    PrepareListMemory([&measuring, tell, ready] {
      measuring.set_value();
      tell.wait();
      return ready + 64 * kMiB;
    });
    measuring.get_future().wait();
    l.start();
    told.set_value();
    WaitForListMemory();
    EXPECT_EQ(ReadyListMemory(), ready);
  }
  // A preparation asked for after the list makes ready as ever.
  const std::size_t ready = ReadyListMemory();
  PrepareListMemory([ready] { return ready + 8 * kMiB; });
  WaitForListMemory();
  EXPECT_GE(ReadyListMemory(), ready + 8 * kMiB);
#endif
}

}  // namespace
