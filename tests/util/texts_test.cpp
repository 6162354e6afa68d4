/*
 * Checks the text helpers: Base64 in both directions, a string builder that must cope with failed
 * allocations, and the packed texts of diaries and status histories. In a packed text the byte 4
 * separates the parts of an item and the byte 3 ends the item, so the last two tests turn on where
 * these bytes stand.
 */
#include <gtest/gtest.h>

#include "structs/heap.h"
#include "support/documents.h"
#include "support/failures.h"
#include "util/base64.h"
#include "util/diary.h"
#include "util/text_builder.h"

namespace zqxml::test {
namespace {

// The span only views the characters, so the text must outlive it.
std::span<const uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(Base64, EncodesInLinesOf76) {
  // 19 groups of three bytes make 19 * 4 = 76 characters, one full line, and the 58th byte starts
  // a second. The last line ends in a line feed too, but empty input has no line at all.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"a", "YQ==\n"},
      {"ab", "YWI=\n"},
      {"\xFB\xFF\xFE", "+//+\n"},
      {Repeat("abc", 19), Repeat("YWJj", 19) + "\n"},
      {Repeat("abc", 19) + "a", Repeat("YWJj", 19) + "\nYQ==\n"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64EncodeLines(BytesOf(bytes)), text);
    EXPECT_TRUE(std::ranges::equal(Base64Decode(text).View(), BytesOf(bytes))) << text;
  }
}

TEST(Base64, DecodingSkipsForeignBytesAndEndsWithZero) {
  // Missing padding is no error, but a lone Y holds six bits, too few for a byte. Without its
  // foreign bytes and the early equals sign, the third text is YWJj, or abc.
  for (const auto& [text, bytes] : {std::pair{"YWI", "ab"}, {"Y", ""}, {"Y=W\x7F\xFF J\r\nj", "abc"}, {"!?", ""}}) {
    EXPECT_STREQ(reinterpret_cast<const char*>(Base64Decode(text).data.get()), bytes);
  }
}

TEST(TextBuilder, LosesNothingWhileItGrows) {
  FailEachAllocation([](FailingAllocation& failure) {
    ZQGNString builder(ZQGNString::kShortTextGrowthStep);
    try {
      const HeapPtr<char> text(failure.During([&] {
        // Assigning an empty text keeps the old one: the one assigned copy and 999 appended ones
        // make the 1000 expected below.
        builder.Assign("old").Assign("0123456789").Assign("");
        for (int i = 1; i < 1000; ++i) builder.Append("0123456789");
        return builder.Detach();
      }));
      EXPECT_EQ(text.get(), Repeat("0123456789", 1000));
      EXPECT_TRUE(builder.IsEmpty());
    } catch (const std::bad_alloc&) {
      // Running out of memory is acceptable only when the test caused it.
      EXPECT_TRUE(failure.Happened());
    }
  });
}

TEST(Diary, SeparatorsCountOnlyWhereTheyBelong) {
  std::string packed;
  // The time ends at the first \4, the user at the second and the text at the next \3. So a user
  // may hold \3 and a text \4, but not the other way round. The largest time is written as -1.
  ASSERT_TRUE(AppendDiaryItem(packed, {UINT32_MAX, "a\3b", "c\4d"}));
  EXPECT_FALSE(AppendDiaryItem(packed, {1, "a\4b", ""}));
  EXPECT_FALSE(AppendDiaryItem(packed, {1, "", "c\3d"}));
  EXPECT_EQ(packed, "-1\4a\3b\4c\4d\3");

  // This rest holds no separator, so Ignore drops it while the default refuses it.
  packed += "tail";
  const std::vector<ZQDiaryItem> items = DecodeDiary(packed, DiaryTail::Ignore);
  ASSERT_EQ(items.size(), 1U);
  EXPECT_EQ(std::tie(items[0].time, items[0].user, items[0].text), std::tuple(UINT32_MAX, "a\3b", "c\4d"));
  EXPECT_EQ(ThrownNumber([&] { DecodeDiary(packed); }), ZQ_MSG_BAD_DIARY);
  // Once an item has a separator it must be complete, even with Ignore.
  for (const char* cut : {"1\4user", "1\4user\4text"}) {
    EXPECT_EQ(ThrownNumber([&] { DecodeDiary(cut, DiaryTail::Ignore); }), ZQ_MSG_BAD_DIARY);
  }
}

TEST(StatusHistory, AStatusNeverReachedIsAnEmptyItem) {
  // Three octal digits keep the escape apart from the 12 that follows. The leading \3 ends an item
  // with nothing in it, which reads as time 0 and no user.
  const std::vector<ZQStatusHistoryItem> items = DecodeStatusHistory("\00312\4me\3");
  ASSERT_EQ(items.size(), 2U);
  EXPECT_EQ(std::tie(items[0].time, items[0].user), std::tuple(0U, ""));
  EXPECT_EQ(std::tie(items[1].time, items[1].user), std::tuple(12U, "me"));
  // The first text lacks the final \3, and in the second the first item has a time but no \4.
  for (const char* broken : {"12\4me", "12\00313\4me\3"}) {
    EXPECT_EQ(ThrownNumber([&] { DecodeStatusHistory(broken); }), ZQ_MSG_BAD_STATUS_HISTORY);
  }
}

}  // namespace
}  // namespace zqxml::test
