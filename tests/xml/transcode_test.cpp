#include "xml/transcode.h"

#include <gtest/gtest.h>

#include "support/failures.h"
#include "support/surroundings.h"

namespace zqxml::test {
namespace {

TEST(Transcode, Utf8BothWays) {
  EXPECT_EQ(ToUtf16("a\u0080é\u07FF\u0800€\uFFFD😀\U0010FFFF"), u"a\u0080é\u07FF\u0800€\uFFFD😀\U0010FFFF");
  EXPECT_EQ(ToLocal(u"a\u0080é\u07FF\u0800€\uFFFD😀\U0010FFFF"), "a\u0080é\u07FF\u0800€\uFFFD😀\U0010FFFF");
}

TEST(Transcode, RefusesMalformedText) {
  for (const char* bytes :
       {"\x80", "\xC3", "\xC3z", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_EQ(ThrownNumber([&] { ToUtf16(bytes); }), ZQ_MSG_XML_FAILURE);
  }
  for (const char16_t* units : {u"\xD83D", u"\xD83Dz", u"\xDE00\xD83D"}) {
    EXPECT_EQ(ThrownNumber([&] { ToLocal(units); }), ZQ_MSG_XML_FAILURE);
  }
}

TEST(Transcode, RestoresOnlyTheControlCharactersThatXmlForbids) {
  EXPECT_EQ(RestoreControlChars(u"a\uF8E0\uF8FEb"),
            "a\x01\x1F"
            "b");
  EXPECT_EQ(RestoreControlChars(u"\uF8DF\uF8E8\uF8E9\uF8EC\uF8FF"), "\uF8DF\uF8E8\uF8E9\uF8EC\uF8FF");
}

TEST(Transcode, FollowsALatin1Locale) {
  if (!InChildProcess({kLatin1Locale})) return;
  EXPECT_EQ(ProcessEncodingName(), "ISO-8859-1");
  EXPECT_EQ(ToUtf16("\xE4\x80\xFF"), u"ä\u0080ÿ");
  EXPECT_EQ(RestoreControlChars(u"ä\uF8E2"), "\xE4\x03");
  EXPECT_EQ(ThrownNumber([] { ToLocal(u"€"); }), ZQ_MSG_XML_FAILURE);
  EXPECT_EQ(ToLocalLossy(u"ä€😀"), "\xE4??");
}

TEST(Transcode, FollowsAWindowsLocale) {
  if (!InChildProcess({kWindowsLocale})) return;
  EXPECT_EQ(ProcessEncodingName(), "windows-1252");
  EXPECT_EQ(ToUtf16("\xE4\x80"), u"ä€");
  EXPECT_EQ(ToLocal(u"ä€"), "\xE4\x80");
}

}  // namespace
}  // namespace zqxml::test
