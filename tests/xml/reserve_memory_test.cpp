#include "xml/reserve_memory.h"

#include <array>
#include <cstdlib>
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
constexpr size_t kBlock = 256;  // A multiple of the alignment, so that a chunk holds 2 * kReserve / kBlock of them.

// What the memory lent while the heap refused everything, up to its first refusal.
struct Lent {
  std::array<void*, 2 * kReserve / kBlock + 1> blocks{};
  size_t count = 0;
  bool refusedWithBadAlloc = false;
  bool refusedWithXercesException = false;
};

// Allocates nothing of its own while the heap fails.
void LendUntilRefused(ReserveMemoryManager& memory, Lent& lent) {
  FailingAllocation heap(0, true);
  heap.During([&] {
    try {
      while (lent.count < lent.blocks.size()) {
        lent.blocks[lent.count] = memory.allocate(kBlock);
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

TEST(ReserveMemory, LendsHalfAReserveToWorkAWholeOneWhileUnwindingAndAllOfItsChunkWhenAsked) {
  for (const Refusal refusal : {Refusal::kBadAlloc, Refusal::kOutOfMemoryException}) {
    ReserveMemoryManager memory(kReserve, refusal);
    Lent work;
    LendUntilRefused(memory, work);
    EXPECT_EQ(work.count, kReserve / 2 / kBlock);
    EXPECT_TRUE(memory.RanShort());
    EXPECT_EQ(work.refusedWithBadAlloc, refusal == Refusal::kBadAlloc);
    EXPECT_EQ(work.refusedWithXercesException, refusal == Refusal::kOutOfMemoryException);
    GiveBack(memory, work);

    memory.Prepare();
    EXPECT_FALSE(memory.RanShort());
    Lent unwinding;
    try {
      const LendingWhileUnwinding lending{memory, unwinding};
      throw 1;
    } catch (int) {
    }
    EXPECT_EQ(unwinding.count, kReserve / kBlock);
    EXPECT_EQ(unwinding.blocks[0], work.blocks[0]);  // Reused, as all was back.
    GiveBack(memory, unwinding);

    memory.Prepare();
    memory.LendAll();
    Lent all;
    LendUntilRefused(memory, all);
    EXPECT_EQ(all.count, 2 * kReserve / kBlock);
    GiveBack(memory, all);

    memory.Prepare();
    memory.StopLending();
    Lent none;
    LendUntilRefused(memory, none);
    EXPECT_EQ(none.count, 0U);
    EXPECT_EQ(none.refusedWithBadAlloc, refusal == Refusal::kBadAlloc);
  }
}

// Blocks still lent keep their chunk, which any thread may give them back to; a chunk is reused once all are back.
TEST(ReserveMemory, KeepsWhatIsStillLentAndTakesItBackFromAnyThread) {
  ReserveMemoryManager memory(kReserve, Refusal::kBadAlloc);
  memory.LendAll();
  Lent first;
  LendUntilRefused(memory, first);
  ASSERT_EQ(first.count, 2 * kReserve / kBlock);

  memory.Prepare();  // Less than a reserve is left, so the next work is lent from a new chunk.
  Lent second;
  LendUntilRefused(memory, second);
  ASSERT_EQ(second.count, kReserve / 2 / kBlock);
  EXPECT_THAT(first.blocks, testing::Not(testing::Contains(second.blocks[0])));
  GiveBack(memory, second);

  memory.StopLending();
  std::vector<std::thread> threads;
  for (size_t part = 0; part < 4; ++part) {
    threads.emplace_back([&, part] {
      for (size_t i = part; i < first.count; i += 4) memory.deallocate(first.blocks[i]);
    });
  }
  for (std::thread& thread : threads) thread.join();
  memory.deallocate(std::malloc(kBlock));  // Another allocator's block goes to the heap.

  memory.Prepare();
  Lent third;
  LendUntilRefused(memory, third);
  EXPECT_EQ(third.blocks[0], second.blocks[0]);
  GiveBack(memory, third);

  memory.ReleaseReserve();
  memory.Prepare();
  Lent fourth;
  LendUntilRefused(memory, fourth);
  EXPECT_EQ(fourth.count, kReserve / 2 / kBlock);
  GiveBack(memory, fourth);
}

}  // namespace
}  // namespace zqxml::test
