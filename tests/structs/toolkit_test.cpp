/*
 * Checks the helpers that append to counted arrays, shrink them, own them and read their text.
 * Each test fills a structure through those helpers, then reads it back through Items or TextOf.
 * The growth test hands its body to FailEachAllocation, so the list must hold up when an
 * allocation throws.
 */
#include <utility>

#include <gmock/gmock.h>

#include "structs/items.h"
#include "structs/owned.h"
#include "structs/text_of.h"
#include "support/failures.h"

namespace zqxml::test {
namespace {

TEST(Items, GrowsGeometricallyAndStaysValidWhenMemoryRunsOut) {
  const uint64_t allocations = FailEachAllocation([](FailingAllocation& failure) {
    Owned<ZQInternalIDList> list;
    try {
      // Adding to the new item, not assigning, also proves that it starts at zero.
      for (uint32_t id = 0; id < 1000; ++id) failure.During([&] { AppendItem(*list) += id; });
      EXPECT_EQ(list->count, 1000U);
    } catch (const std::bad_alloc&) {
      EXPECT_TRUE(failure.Happened());
    }
    // Runs after a failure too: the ids appended before it must still be there, in order.
    uint32_t expected = 0;
    for (const uint32_t id : Items(*list)) ASSERT_EQ(id, expected++);
  });
  // Doubling from 1 reaches 1024 in 11 allocations, enough for 1000 items.
  EXPECT_LE(allocations, 11U);
}

TEST(Items, AppendsAfterShrinking) {
  Owned<ZQNameList> list;
  for (const char letter : {'a', 'b', 'c', 'd', 'e', 'f'}) {
    AppendItem(*list)[0] = letter;
    ShrinkToFit(*list);
  }
  std::string letters;
  for (const auto& name : Items(std::as_const(*list))) letters += TextOf(name);
  EXPECT_EQ(letters, "abcdef");

  list->count = 0;
  ShrinkToFit(*list);
  EXPECT_EQ(list->names, nullptr);
}

TEST(Items, NullArrayIsEmptyWhateverTheCount) { EXPECT_TRUE(Items(ZQMacroStruct{.numParameters = 3}).empty()); }

TEST(Owned, MovingReleasesTheOldAndEmptiesTheSource) {
  Owned<char*> first;
  Owned<char*> second;
  *first = DuplicateText("old");
  *second = DuplicateText("new");
  first = std::move(second);
  Owned<char*> third(std::move(first));
  const HeapPtr<char> taken(third.Take());
  EXPECT_STREQ(taken.get(), "new");
  EXPECT_EQ(*third, nullptr);
}

TEST(TextOf, StopsAtTheEndOfAnInlineTextAndAcceptsNull) {
  ZQCurrencyStruct money = {nullptr, "", -1};
  // Overwrites the terminator too, so only the array's size can end the text.
  std::memset(money.currencyCode, 'X', sizeof money.currencyCode);
  EXPECT_EQ(TextOf(money.currencyCode), "XXXX");
  EXPECT_EQ(TextOf(money.value), "");
}

}  // namespace
}  // namespace zqxml::test
