/*
 * Checks that LookupKeyword, for narrow and UTF-16 text alike, undoes KeywordName and answers
 * Token::Unknown to near misses.
 */
#include "keywords/keywords.h"

#include <gtest/gtest.h>

#include "xml/transcode.h"

namespace zqxml {
namespace {

TEST(Keywords, EveryWordFindsItsOwnToken) {
  // Pins the loop to tokens 1 to 785; adding a keyword means raising this number.
  ASSERT_EQ(static_cast<int>(Token::End), 786);
  for (int number = 1; number < static_cast<int>(Token::End); ++number) {
    const auto token = static_cast<Token>(number);
    EXPECT_EQ(LookupKeyword(KeywordName(token)), token) << KeywordName(token);
    EXPECT_EQ(LookupKeyword(ToUtf16(KeywordName(token))), token) << KeywordName(token);
  }
}

TEST(Keywords, NearMissesAreUnknown) {
  // The last has the low bytes of "year".
  for (const char* name : {"", "Year", "years", " year", "yxar", "x:type", "yťar"}) {
    EXPECT_EQ(LookupKeyword(name), Token::Unknown) << name;
    // U+0165 ends in the byte 0x65, an "e", so comparing truncated units would accept it.
    EXPECT_EQ(LookupKeyword(ToUtf16(name)), Token::Unknown) << name;
  }
}

}  // namespace
}  // namespace zqxml
