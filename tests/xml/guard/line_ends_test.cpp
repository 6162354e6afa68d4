// The line that a refusal by the shape guard names is the line that the parser would name for an error there.
#include <iconv.h>

#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "support/definitions.h"
#include "support/documents.h"

namespace zqxml::test {
namespace {

// Through iconv, so that the bytes are a peer's and not the library's.
std::string Encoded(std::u16string_view text, const char* encoding) {
  std::string utf16le;
  for (const char16_t unit : text) utf16le += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
  const iconv_t converter = iconv_open(encoding, "UTF-16LE");
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("no iconv for ") + encoding);
  std::string out(utf16le.size() * 2 + 8, '\0');
  char* in = utf16le.data();
  char* to = out.data();
  size_t inLeft = utf16le.size();
  size_t outLeft = out.size();
  const size_t converted = iconv(converter, &in, &inLeft, &to, &outLeft);
  iconv_close(converter);
  if (converted == static_cast<size_t>(-1)) throw std::runtime_error(std::string("cannot encode in ") + encoding);
  out.resize(out.size() - outLeft);
  return out;
}

std::u16string Ascii(std::string_view text) { return {text.begin(), text.end()}; }

// The line that a failure's text names.
int NamedLine(const std::string& text) {
  std::smatch match;
  if (!std::regex_search(text, match, std::regex("line: ([0-9]+)"))) return 0;
  return std::stoi(match[1]);
}

// Lists the document from a file, which it must refuse; gives the failure's text.
std::string Refusal(const std::string& bytes) {
  const TemporaryDirectory directory;
  const std::string path = directory / "document.xml";
  WriteFile(path, bytes);
  try {
    ListObjects({.docType = ZQ_DOC_FILE, .fileName = path.c_str()});
  } catch (const CallFailed& failure) {
    EXPECT_EQ(failure.number, ZQ_MSG_XML_FAILURE) << failure.what();
    return failure.what();
  }
  ADD_FAILURE() << "read";
  return "";
}

// UTF-16 and UCS-4 are known by their first characters.
std::u16string Declaration(const char* version, const char* encoding) {
  std::u16string declaration = u"<?xml version='" + Ascii(version) + u"'";
  if (std::string_view(encoding).find("UTF-16") == std::string_view::npos &&
      std::string_view(encoding).find("UCS-4") == std::string_view::npos) {
    declaration += u" encoding='" + Ascii(encoding) + u"'";
  }
  return declaration + u"?>";
}

struct LineEnds {
  const char* name;
  std::u16string text;  // Line ends in text, comments, processing instructions and values: space in the version.
  int textLines;        // How many ends the text holds.
  // Line ends that the parser passes over as space, in the prolog and between attributes, where it counts no
  // U+2028, though XML makes it a line end there too.
  std::u16string space = text;
  int spaceLines = textLines;
};

// Line ends in every place where they can stand before an element, with a long run of them that the reads of the
// parser cut somewhere (one character later in the shifted twin). The element's last line holds its 257th attribute,
// which the guard refuses, or a '<' in place of its 256th, which the parser refuses.
void ExpectTheParsersLine(const char* version, const char* encoding, const LineEnds& ends) {
  const std::u16string& text = ends.text;
  const std::u16string& space = ends.space;
  const std::u16string declaration = Declaration(version, encoding);
  std::u16string run;
  for (int i = 0; i < 30000; ++i) run += text;
  std::u16string attributes;
  for (int i = 0; i < 255; ++i) attributes += u" a" + Ascii(std::to_string(i)) + u"='" + text + u"'" + space;
  for (const bool shifted : {false, true}) {
    const std::u16string head = declaration + space + u"<!--" + text + u"-->" + space + u"<?p x" + text + u"?>" +
                                space + u"<root>" + (shifted ? u" " : u"") + run + u"<filter" + space + attributes;
    const std::string guarded = Refusal(Encoded(head + u" a255='1' b='1'/></root>", encoding));
    const std::string malformed = Refusal(Encoded(head + u" <></root>", encoding));
    const std::string where = std::string(ends.name) + " in " + encoding + ", XML " + version;
    EXPECT_THAT(guarded, testing::HasSubstr("more than 256 attributes on one element")) << where;
    EXPECT_THAT(malformed, testing::HasSubstr("unterminated start tag")) << where;
    EXPECT_EQ(NamedLine(guarded), NamedLine(malformed)) << where << ": " << guarded << " / " << malformed;
    EXPECT_EQ(NamedLine(guarded), 1 + ends.textLines * (2 + 30000 + 255) + ends.spaceLines * (4 + 255)) << where;
  }
}

TEST(LineEnds, AGuardsRefusalNamesTheParsersLine) {
  const LineEnds everywhere[] = {
      {"LF", u"\n", 1},
      {"CR", u"\r", 1},
      {"CR LF", u"\r\n", 1},
      {"CR, LF and pairs of both", u"\r\n\r\r\n\n\r\n\r", 6},
  };
  for (const char* encoding : {"UTF-8", "UTF-16LE", "UTF-16BE", "UCS-4LE", "UCS-4BE", "Shift_JIS", "IBM037"}) {
    for (const LineEnds& ends : everywhere) ExpectTheParsersLine("1.0", encoding, ends);
  }
  // XML 1.1 adds NEL and U+2028; CR NEL is one line end, as CR LF is.
  const LineEnds nel[] = {
      {"NEL", u"\u0085", 1},
      {"CR NEL", u"\r\u0085", 1},
      {"NEL, CR and pairs", u"\r\u0085\u0085\r\r\n\u0085\r", 6},
  };
  const LineEnds separator[] = {
      {"U+2028", u"\u2028", 1, u"\u0085", 1},
      {"CR U+2028", u"\r\u2028", 2, u"\r\u0085", 1},
      {"all", u"\u2028\r\u0085\r\n\u0085\u2028\n", 6, u"\r\u0085\r\n\u0085\n", 4},
  };
  for (const char* encoding : {"UTF-8", "UTF-16LE", "UCS-4BE", "ISO-8859-1", "IBM037"}) {
    for (const LineEnds& ends : nel) ExpectTheParsersLine("1.1", encoding, ends);
  }
  for (const char* encoding : {"UTF-8", "UTF-16BE", "UCS-4LE"}) {
    for (const LineEnds& ends : separator) ExpectTheParsersLine("1.1", encoding, ends);
  }
}

// The name that passes the limit ends at a line end, which is not read.
TEST(LineEnds, ARefusedNameIsOnTheLineBeforeItsEnd) {
  std::u16string names = u"<root>";
  for (size_t i = 1; i < 10000; ++i) names += u"<?p" + Ascii(std::to_string(i)) + u"?>\r\n";
  for (const char* encoding : {"UTF-8", "UTF-16LE", "UCS-4BE", "Shift_JIS"}) {
    const std::u16string head = Declaration("1.0", encoding) + names;
    for (const std::u16string end : {u"\n", u"\r", u"\r\n"}) {
      const std::string guarded = Refusal(Encoded(head + u"<?p0" + end + u"?></root>", encoding));
      const std::string malformed = Refusal(Encoded(head + u"<?" + end + u"?></root>", encoding));
      EXPECT_THAT(guarded, testing::HasSubstr("more than 10000 distinct names")) << encoding;
      EXPECT_THAT(malformed, testing::Not(testing::HasSubstr("more than"))) << encoding;
      EXPECT_EQ(NamedLine(guarded), 10000) << encoding << ": " << guarded;
      EXPECT_EQ(NamedLine(malformed), 10000) << encoding << ": " << malformed;
    }
  }
}

}  // namespace
}  // namespace zqxml::test
