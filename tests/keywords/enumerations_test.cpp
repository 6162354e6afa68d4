/*
 * Checks the translation between keywords and the numbers of enumerations in both directions. One
 * test sweeps the written words of the categories up to FormMapType; the tables then pin single
 * numbers, words that are read but not written, and words that are refused. KeywordToEnum takes
 * text and throws on a refusal, while FindEnumValue takes a token and answers with nullopt.
 */
#include "keywords/enumerations.h"

#include <gmock/gmock.h>

#include "support/failures.h"

namespace zqxml::test {
namespace {

using enum EnumCategory;

TEST(Enumerations, EveryWrittenWordReadsBackAndNamesOneValue) {
  // Categories are visited by number up to FormMapType, so an enumerator declared after it would
  // go unchecked.
  for (uint8_t number = 0; number <= static_cast<uint8_t>(FormMapType); ++number) {
    const auto category = static_cast<EnumCategory>(number);
    // An empty set would let the loop below pass without checking a word.
    ASSERT_FALSE(WordsOf(category).empty());
    for (const EnumWord& entry : WordsOf(category)) {
      EXPECT_EQ(KeywordToEnum(category, KeywordName(entry.word)), entry.value) << KeywordName(entry.word);
      // Fails if two words of one category share a value, since the way back can name only one of
      // them.
      EXPECT_EQ(EnumToKeyword(category, entry.value), entry.word) << KeywordName(entry.word);
    }
  }
}

struct Meaning {
  EnumCategory category;
  const char* word;
  uint32_t value;
};

TEST(Enumerations, OddWordsAndValuesAreTheFormats) {
  for (const Meaning& meaning : std::initializer_list<Meaning>{
           {Function, "decrpyt", 48},
           {Function, "droppedrowindex", 52},
           {AttachmentType, "embeded", 1},
           {FormMapType, "embedded", 1},
           {DataType, "timeOfDayValue", 14},
           {DataType, "displayField", 43},
           {ColumnDataSource, "displayField", 1},
           {FieldOption, "fieldauditcopylogkey2", 11},
           {ActiveLinkExecuteOn, "menuChoice", 128},
           {ActiveLinkExecuteOn, "drop", 268435456},
           {ActiveLinkMessageType, "tooltip", 7},
           {DictionaryFormType, "vendor", 8},
           {SupportFileType, "vendor", 5},
           {ReferenceType, "none", 0},
           {ReferenceType, "all", 1},
       }) {
    // The spelling "decrpyt" is the keyword itself: "decrypt" is refused further down. Likewise
    // AttachmentType has "embeded" where FormMapType has "embedded".
    EXPECT_EQ(FindEnumValue(meaning.category, LookupKeyword(meaning.word)), meaning.value) << meaning.word;
  }
}

TEST(Enumerations, WordsOfRelatedSetsAreReadButNotTheSetsOwn) {
  for (const Meaning& meaning : std::initializer_list<Meaning>{
           {RelationalOperator, "add", 1},
           {ArithmeticOperator, "in", 8},
           {MenuType, "server", 1},
           {ViewRights, "readWrite", 2},
           {EntryMode, "protected", 2},
           {DataType, "bytes", 9},
           {FieldOption, "none", 0},
           {MenuStyle, "viewField", 4},
           {SupportFileType, "regular", 1},
           {FormMapType, "functional", 4},
       }) {
    EXPECT_EQ(KeywordToEnum(meaning.category, meaning.word), meaning.value) << meaning.word;
    // The same word must be missing from the category's own set, or the row would not show that a
    // related set was consulted.
    EXPECT_EQ(FindEnumValue(meaning.category, LookupKeyword(meaning.word)), std::nullopt) << meaning.word;
  }
  // "bytes" reads as 9 in the table above, yet 9 has no word to be written with.
  EXPECT_EQ(EnumToKeyword(DataType, 9), std::nullopt);
}

TEST(Enumerations, RefusesOtherWordsWithTheirPosition) {
  // The rows leave out the value, which is not read here.
  for (const Meaning& refused : std::initializer_list<Meaning>{
           {Boolean, "TRUE"},
           {Boolean, " true"},
           {Boolean, ""},
           {Function, "decrypt"},
           {AttachmentType, "embedded"},
           {CurrencyPart, "embedded"},
           {FilterMessageType, "prompt"},
       }) {
    EXPECT_EQ(ThrownNumber([&] { KeywordToEnum(refused.category, refused.word); }), ZQ_MSG_BAD_KEYWORD) << refused.word;
  }
  // "none" is a keyword of other categories, so knowing the word is not enough; the position
  // passed in becomes the message.
  EXPECT_THAT(
      [] {
        KeywordToEnum(Boolean, "none", Position{3, 17});
      },
      testing::ThrowsMessage<ZQXMLException>(testing::StrEq("line: 3, column 17")));
}

}  // namespace
}  // namespace zqxml::test
