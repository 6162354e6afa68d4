#include <cstring>

#include <gtest/gtest.h>

#include "structs/owned.h"
#include "support/surroundings.h"
#include "zqutl/attachment_packing.h"
#include "zqutl/bounded_copy.h"
#include "zqutl/currency_list.h"

namespace zqxml::test {
namespace {

TEST(CopyBounded, CutsAtAWholeCharacter) {
  char name[5];
  for (const auto& [source, kept] : {std::pair{"abcd", "abcd"}, {"abcde", "abcd"}, {"ab€", "ab"}, {"a€b", "a€"}}) {
    CopyBounded(name, source);
    EXPECT_STREQ(name, kept);
  }
}

TEST(CopyBounded, TakesEveryByteOfASingleByteCodeSetAsACharacter) {
  if (!InChildProcess({kLatin1Locale})) return;
  EXPECT_EQ(CutText("\xE4\xA9\xA9", 2), "\xE4\xA9");
}

TEST(CurrencyList, TextAndListMapToEachOther) {
  std::string longText = "EUR:2";
  while (longText.size() < 5000) longText += " USD:4294967295";
  for (const std::string& text : {std::string(), std::string("EUR:2 JPY:0 X:10"), longText}) {
    Owned<ZQCurrencyDetailList> list;
    *list = ParseCurrencyList(text).value();
    EXPECT_EQ(list->items == nullptr, text.empty());
    EXPECT_EQ(FormatCurrencyList(*list), text);
  }
}

TEST(CurrencyList, TakesAnyWhiteSpaceAroundItsItems) {
  for (const char* text : {"EUR:2 JPY:0", " EUR:2  JPY:0 ", "\n\t\tEUR:2\r\n\t\tJPY:0\n\t"}) {
    Owned<ZQCurrencyDetailList> list;
    *list = ParseCurrencyList(text).value();
    EXPECT_EQ(FormatCurrencyList(*list), "EUR:2 JPY:0") << text;
  }
  EXPECT_EQ(ParseCurrencyList(" \n ").value().items, nullptr);
}

TEST(CurrencyList, RefusesWhatWouldNotReadBack) {
  for (const char* text : {"EUR", "EURO:2", "EUR:", "EUR:-1", "EUR:2x", "EUR: 2", "EUR :2", "EUR:2,USD:2"}) {
    EXPECT_FALSE(ParseCurrencyList(text)) << text;
  }
  for (const char* code : {"E R", "E\tR", "\nER"}) {
    ZQCurrencyDetail detail = {};
    std::strcpy(detail.currencyCode, code);
    EXPECT_FALSE(FormatCurrencyList({1, &detail})) << code;
  }
}

TEST(AttachmentPacking, GivesBackWhatWasPackedAndRefusesDamage) {
  for (const size_t size : {0U, 1U, 100000U}) {
    std::vector<uint8_t> raw(size);
    for (size_t i = 0; i < size; ++i) raw[i] = static_cast<uint8_t>(i * i >> 7);
    std::vector<uint8_t> stored = PackAttachment(raw).value();
    EXPECT_EQ(UnpackAttachment(stored), raw);

    EXPECT_FALSE(UnpackAttachment(std::span(stored).first(stored.size() - 1)));
    stored.push_back(0);
    EXPECT_FALSE(UnpackAttachment(stored));
    stored.pop_back();
    stored.back() ^= 1;
    EXPECT_FALSE(UnpackAttachment(stored));
  }
}

}  // namespace
}  // namespace zqxml::test
