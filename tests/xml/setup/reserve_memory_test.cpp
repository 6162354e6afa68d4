#include "xml/setup/reserve_memory.h"

#include <malloc.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "support/failures.h"

namespace zqxml::test {
namespace {

using Refusal = ReserveMemoryManager::Refusal;

constexpr size_t kReserve = 4096;
constexpr size_t kBlock = 256;

// What the memory lent while the heap refused everything, up to its first refusal. Each block is filled with a byte of
// its own, so that blocks that overlap, or are taken back while still lent, show.
struct Lent {
  std::array<void*, 4 * kReserve / kBlock> blocks{};
  size_t count = 0;
  bool refusedWithBadAlloc = false;
  bool refusedWithXercesException = false;

  size_t Bytes() const { return count * kBlock; }

  bool AreIntact() const {
    for (size_t i = 0; i < count; ++i) {
      const auto* bytes = static_cast<const unsigned char*>(blocks[i]);
      for (size_t at = 0; at < kBlock; ++at) {
        if (bytes[at] != static_cast<unsigned char>(i + 1)) return false;
      }
    }
    return true;
  }
};

// Allocates nothing of its own while the heap fails.
void LendUntilRefused(ReserveMemoryManager& memory, Lent& lent) {
  FailingAllocation heap(0, true);
  heap.During([&] {
    try {
      while (lent.count < lent.blocks.size()) {
        lent.blocks[lent.count] = memory.allocate(kBlock);
        std::memset(lent.blocks[lent.count], static_cast<int>(lent.count + 1), kBlock);
        ++lent.count;
      }
    } catch (const std::bad_alloc&) {
      lent.refusedWithBadAlloc = true;
    } catch (const xercesc::OutOfMemoryException&) {
      lent.refusedWithXercesException = true;
    }
  });
}

void GiveBack(ReserveMemoryManager& memory, const Lent& lent) {
  for (size_t i = 0; i < lent.count; ++i) memory.deallocate(lent.blocks[i]);
}

// Lends from a destructor that a throw runs.
struct LendingWhileUnwinding {
  ReserveMemoryManager& memory;
  Lent& lent;
  ~LendingWhileUnwinding() { LendUntilRefused(memory, lent); }
};

// Work gets half a reserve, work that a throw unwinds a whole one, and work that must not fail all there is; beyond
// that the chosen refusal is thrown, and the lack is reported.
TEST(ReserveMemory, LendsTheMoreTheLessTheWorkMayFail) {
  for (const Refusal refusal : {Refusal::kBadAlloc, Refusal::kOutOfMemoryException}) {
    ReserveMemoryManager memory(kReserve, refusal);
    Lent work;
    LendUntilRefused(memory, work);
    EXPECT_GE(work.Bytes(), kReserve / 2 - kBlock);
    EXPECT_TRUE(memory.RanShort());
    EXPECT_EQ(work.refusedWithBadAlloc, refusal == Refusal::kBadAlloc);
    EXPECT_EQ(work.refusedWithXercesException, refusal == Refusal::kOutOfMemoryException);
    EXPECT_TRUE(work.AreIntact());
    GiveBack(memory, work);

    memory.Prepare();
    EXPECT_FALSE(memory.RanShort());
    Lent unwinding;
    try {
      const LendingWhileUnwinding lending{memory, unwinding};
      throw 1;
    } catch (int) {
    }
    EXPECT_GE(unwinding.Bytes(), kReserve - kBlock);
    EXPECT_GT(unwinding.count, work.count);
    EXPECT_TRUE(unwinding.AreIntact());
    GiveBack(memory, unwinding);

    memory.Prepare();
    memory.LendAll();
    Lent all;
    LendUntilRefused(memory, all);
    EXPECT_GE(all.Bytes(), 2 * kReserve - kBlock);
    EXPECT_TRUE(all.AreIntact());
    GiveBack(memory, all);

    memory.Prepare();
    memory.StopLending();
    Lent none;
    LendUntilRefused(memory, none);
    EXPECT_EQ(none.count, 0U);
    EXPECT_EQ(none.refusedWithBadAlloc, refusal == Refusal::kBadAlloc);
  }
}

// Blocks still lent stay valid whatever is lent or released after them, any thread may give them back, and a reserve
// that is all back serves again rather than being taken anew from the heap.
TEST(ReserveMemory, KeepsWhatIsStillLentAndLendsAgainWhatCameBack) {
  ReserveMemoryManager memory(kReserve, Refusal::kBadAlloc);
  memory.LendAll();
  Lent kept;
  LendUntilRefused(memory, kept);
  ASSERT_GT(kept.count, 0U);

  memory.Prepare();
  Lent meanwhile;
  LendUntilRefused(memory, meanwhile);
  EXPECT_GE(meanwhile.Bytes(), kReserve / 2 - kBlock);
  GiveBack(memory, meanwhile);
  memory.ReleaseReserve();
  memory.Prepare();
  EXPECT_TRUE(kept.AreIntact());

  memory.StopLending();
  std::vector<std::thread> threads;
  for (size_t part = 0; part < 4; ++part) {
    threads.emplace_back([&, part] {
      for (size_t i = part; i < kept.count; i += 4) memory.deallocate(kept.blocks[i]);
    });
  }
  for (std::thread& thread : threads) thread.join();
  memory.deallocate(std::malloc(kBlock));  // Another allocator's block goes to the heap.

  const auto heapInUse = [] { return static_cast<long long>(mallinfo2().uordblks); };
  const long long heapBefore = heapInUse();
  for (int round = 0; round < 1000; ++round) {
    memory.Prepare();
    memory.LendAll();
    Lent again;
    LendUntilRefused(memory, again);
    ASSERT_GE(again.Bytes(), 2 * kReserve - kBlock);
    GiveBack(memory, again);
  }
  EXPECT_LT(heapInUse() - heapBefore, 100 * static_cast<long long>(kReserve));  // Not a new reserve each round.
}

}  // namespace
}  // namespace zqxml::test
