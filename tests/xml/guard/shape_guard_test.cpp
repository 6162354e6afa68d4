/*
 * Builds XML documents that sit exactly at, or one past, the limits on attributes per element and
 * distinct names, and checks that reading them succeeds or fails with the expected text. Most
 * tests go through Parse, which reads a document by SAX, by DOM and from a slow stream, and
 * requires one outcome. String builders supply the shapes, while the encoding helpers recast them
 * so that bytes and decoded characters tell different stories. The later tests check documents
 * that cannot be decoded, drive the name set directly, and run the library's own entry points.
 */
#include "xml/guard/shape_guard.h"

#include <iconv.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <gmock/gmock.h>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>

#include "api/catch_ladder.h"
#include "support/checked_calls.h"
#include "support/definitions.h"
#include "support/documents.h"
#include "support/encoded.h"
#include "support/mapped_calls.h"
#include "support/status.h"
#include "xml/guard/name_set.h"
#include "xml/parsers.h"
#include "xml/sources/input_source.h"
#include "xml/transcode.h"
#include "zqxml/zqxml.h"

namespace zqxml::test {
namespace {

// Compared as a prefix where the line number does not matter, and with ", line: N" appended where
// it does, so these must match the refusal word for word.
const std::string kTooManyAttributes = "more than 256 attributes on one element";
const std::string kTooManyNames = "more than 10000 distinct names";

// Each attribute brings its own leading space, so the result can follow an element name directly:
// Attributes(2, "x") gives ` x0="1" x1="1"`. Names are distinct within one call only; two calls
// joined on one element need different prefixes, or the document is not well-formed.
std::string Attributes(size_t count, std::string_view name = "a") {
  std::string text;
  for (size_t i = 0; i < count; ++i) text.append(" ").append(name).append(std::to_string(i)).append("=\"1\"");
  return text;
}

// Each with its own name.
std::string Elements(size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += "<n" + std::to_string(i) + "/>";
  return text;
}

// Converts UTF-8 text with iconv, independently of the parser's own transcoders.
std::string Recoded(const std::string& text, const char* encoding) {
  const iconv_t converter = iconv_open(encoding, "UTF-8");
  // A UTF-8 byte becomes at most four bytes in the encodings used here, and the last four leave
  // room to spare. "<a/>" gets 20 bytes; in UCS-4 it fills 16, and the resize below drops the 4
  // left over.
  std::string out(text.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(text.data());
  char* to = out.data();
  size_t inLeft = text.size();
  size_t outLeft = out.size();
  // iconv returns the number of irreversible conversions, so only -1 means failure.
  EXPECT_NE(iconv(converter, &in, &inLeft, &to, &outLeft), static_cast<size_t>(-1)) << encoding;
  iconv_close(converter);
  out.resize(out.size() - outLeft);
  return out;
}

// A peer that sends a few bytes at a time, which split characters and code units between reads.
class TricklingSource final : public xercesc::InputSource {
 public:
  explicit TricklingSource(std::string_view bytes) : InputSource(u""), bytes_(bytes) {}  // As a memory source.

  // The caller owns the stream. Each one starts at the first byte, and both source and stream only
  // view the bytes, so the document must outlive the parse.
  xercesc::BinInputStream* makeStream() const override { return new Stream(bytes_); }

 private:
  class Stream final : public xercesc::BinInputStream {
   public:
    explicit Stream(std::string_view bytes) : bytes_(bytes) {}
    XMLFilePos curPos() const override { return taken_; }
    const XMLCh* getContentType() const override { return nullptr; }
    // Returning 0 tells the parser that the input has ended. Ten bytes are delivered as 7, 3 and
    // then 0; the count never passes what is left, so taken_ stays within the view and substr
    // cannot throw.
    XMLSize_t readBytes(XMLByte* buffer, XMLSize_t capacity) override {
      // Seven is odd, so units of two or four bytes get cut at read boundaries.
      const size_t count =
          bytes_.substr(taken_).copy(reinterpret_cast<char*>(buffer), std::min<XMLSize_t>(capacity, 7));
      taken_ += count;
      return count;
    }

   private:
    std::string_view bytes_;
    size_t taken_ = 0;
  };

  std::string_view bytes_;
};

// Both kinds of parser must agree, and so must a peer that sends a few bytes at a time. Gives the failure's number,
// and its text through `text`.
uint32_t Parse(std::string_view document, std::string& text) {
  Status status;
  // The reader and the source are temporaries that live until the whole expression ends, which
  // covers the parse.
  Guarded(status, [&] { MakeSaxReader(Namespaces::Off)->parse(*MakeMemorySource(document)); });
  const uint32_t saxNumber = status.Number();
  // Kept from the first run as the reference for the two runs below.
  text = status.AppendedText();
  Guarded(status, [&] { ParseDom(*MakeMemorySource(document), Namespaces::On); });
  EXPECT_EQ(status.Number(), saxNumber) << status.Describe();
  EXPECT_EQ(status.AppendedText(), text);
  Guarded(status, [&] { MakeSaxReader(Namespaces::Off)->parse(TricklingSource(document)); });
  EXPECT_EQ(status.Number(), saxNumber) << status.Describe();
  EXPECT_EQ(status.AppendedText(), text);
  return saxNumber;
}

TEST(ShapeGuard, ReadsUpToEachLimitAndRefusesBeyond) {
  // 60,000 uses of three names, plus the document element: the limit is on distinct names, so
  // repeats must cost nothing.
  const std::string manyUses = "<a>" + Repeat("<b c='1'/><?p?>", 20000) + "</a>";
  // Breaks both limits at once if it is ever taken for markup: 300 attributes on one element and
  // 10,001 element names.
  std::string unnamed = "<c" + Attributes(300) + ">" + Elements(kMaxDistinctNames + 1);
  std::string escaped;
  // A raw "<" is not allowed in an attribute value and a raw double quote would end d below, so
  // both are escaped. The text holds no "&" that would need it too.
  for (const char c : unnamed) escaped += c == '<' ? "&lt;" : c == '"' ? "&quot;" : std::string(1, c);
  // With the document element, 9,990 names are taken.
  const std::string names = "<a>" + Elements(9989);
  // Nine different URIs. Together with b and xmlns they add 11 names to the 9,990 taken, giving
  // 10,001, so namespace URIs count as names.
  std::string namespaces;
  for (int i = 0; i < 9; ++i) namespaces += "<b xmlns='urn:" + std::to_string(i) + "'/>";
  // Strings made from "" for the reference member live as long as the array, because braces
  // initialise the aggregates directly. The rows also show that namespace declarations count as
  // attributes (128 + 129 = 257) and that a repeated target, p3, counts once.
  const struct {
    std::string document;
    const std::string& refusal;
  } cases[] = {
      {"<a" + Attributes(256) + "/>", ""},
      {"<a" + Attributes(257) + "/>", kTooManyAttributes},
      {"<a" + Attributes(128) + Attributes(129, "xmlns:p") + "/>", kTooManyAttributes},
      {"<a>" + Elements(9999) + "</a>", ""},
      {"<a>" + Elements(10000) + "</a>", kTooManyNames},
      {manyUses, ""},
      {names + "<b" + Attributes(9, "x") + "/></a>", ""},
      {names + "<b" + Attributes(10, "x") + "/></a>", kTooManyNames},
      {names + Repeat("<b xmlns='urn:1'/><b xmlns:p='urn:1'/>", 9) + "</a>", ""},
      {names + namespaces + "</a>", kTooManyNames},
      {names + "<?p1?><?p2?><?p3 x?><?p3?><?p4?><?p5?><?p6?><?p7?><?p8?><?p9?></a>", ""},
      {names + "<?p1?><?p2?><?p3 x?><?p4?><?p5?><?p6?><?p7?><?p8?><?p9?><?p10?><?p11?></a>", kTooManyNames},
      // Nothing counts in text, comments, CDATA, values, processing instructions or a DOCTYPE.
      {"<!DOCTYPE a [<!ATTLIST a " + unnamed + ">]><a><!--" + unnamed + "--><![CDATA[" + unnamed + "]]><?p " + unnamed +
           "?>" + escaped + "<b c='" + escaped + "' d=\"" + escaped + "\"/></a>",
       ""},
  };
  for (const auto& c : cases) {
    std::string text;
    const uint32_t number = Parse(c.document, text);
    EXPECT_EQ(number, c.refusal.empty() ? 0U : uint32_t{ZQ_MSG_XML_FAILURE}) << &c - cases << ": " << text;
    // An empty refusal is a prefix of any text, so accepted documents are judged by the number
    // alone.
    EXPECT_THAT(text, testing::StartsWith(c.refusal)) << &c - cases;
  }
}

TEST(ShapeGuard, FollowsTheEncodingAndTellsTheLine) {
  const std::string fits = "<?xml version='1.0'?>\n<a" + Attributes(256) + "/>";
  const std::string beyond = "<?xml version='1.0'?>\n<a\n" + Attributes(257) + "/>";
  // These names make iconv write no byte order mark and the declaration names no encoding, so the
  // document shows its encoding by its first bytes only.
  for (const char* encoding : {"UTF-8", "UTF-16LE", "UTF-16BE", "UCS-4LE", "UCS-4BE"}) {
    std::string text;
    EXPECT_EQ(Parse(Recoded(fits, encoding), text), 0U) << encoding << ": " << text;
    EXPECT_EQ(Parse(Recoded(beyond, encoding), text), ZQ_MSG_XML_FAILURE) << encoding;
    EXPECT_EQ(text, kTooManyAttributes + ", line: 3") << encoding;
  }
  // The declaration is itself in EBCDIC, so its encoding name can only be read after the family is
  // recognised from the first bytes.
  const std::string ebcdic = "<?xml version='1.0' encoding='IBM037'?>\n<a" + Attributes(257) + "/>";
  std::string text;
  EXPECT_EQ(Parse(Recoded(ebcdic, "IBM037"), text), ZQ_MSG_XML_FAILURE);
  EXPECT_EQ(text, kTooManyAttributes + ", line: 2");

  // A text already decoded, as fragments and mappings are read.
  Status status;
  Guarded(status, [] { ParseDom(*MakeMemorySource(u"<a" + ToUtf16(Attributes(257)) + u"/>"), Namespaces::On); });
  EXPECT_EQ(status.AppendedText(), kTooManyAttributes + ", line: 1");
}

// Characters whose bytes in the encoding hold these, as markup would (Greek, Cyrillic, kana, kanji, hangul...): each
// markup's first such character, or "".
std::map<std::string, std::u16string> Disguises(const char* encoding, const std::vector<std::string>& markups) {
  std::map<std::string, std::u16string> found;
  Encoder encode(encoding);
  // The scan stops as soon as every markup has a character. In UTF-16LE, for example, U+013C is
  // coded as 3C 01 and so becomes the disguise of "<".
  for (const auto& [from, to] : {std::pair{0xA1, 0x4FF},
                                 {0x2010, 0x22FF},
                                 {0x3000, 0x33FF},
                                 {0x4E00, 0x5FFF},
                                 {0x6F00, 0x6FFF},
                                 {0xAC00, 0xAFFF}}) {
    for (int c = from; c <= to && found.size() < markups.size(); ++c) {
      const std::u16string character(1, static_cast<char16_t>(c));
      try {
        const std::string bytes = encode(character);
        for (const std::string& markup : markups) {
          // One character may serve several markups, and try_emplace keeps the first found for
          // each.
          if (bytes.find(markup) != std::string::npos) found.try_emplace(markup, character);
        }
      } catch (const xercesc::XMLException&) {  // Not in this encoding.
      }
    }
  }
  // Markups without a disguise get an empty string, so callers can concatenate the result without
  // checking. In UTF-8 that is all of them, since its multibyte characters hold no ASCII bytes.
  for (const std::string& markup : markups) found.try_emplace(markup);
  return found;
}

std::u16string Attributes16(size_t count, std::u16string_view separator, std::u16string_view name = u"a") {
  std::u16string text;
  for (size_t i = 0; i < count; ++i) text.append(separator).append(name).append(Utf16(std::to_string(i)) + u"=\"1\"");
  return text;
}

std::u16string Elements16(size_t count) { return Utf16(Elements(count)); }

// A valid document whose text, values, CDATA section, comment and processing instruction hold characters whose bytes
// look like the markup that would end them, followed by what would then look like an element of 300 attributes.
std::u16string MarkupLikeText(const char* encoding, std::u16string_view separator) {
  // Not const, because operator[] is used for the lookups below.
  auto disguises = Disguises(encoding, {"\"", "'", "<", ">", "[", "]", "-", "?", "=", " ", "<?", "/"});
  std::u16string all;
  for (const auto& [markup, character] : disguises) all += character;
  const std::u16string element = u"<x" + Attributes16(300, u" ") + u"/>";
  const std::u16string sep(separator);
  std::u16string inValue = Attributes16(300, u" ", u"b");
  // The value of v stands in double quotes, so the attributes imitated inside it must use single
  // ones.
  std::ranges::replace(inValue, u'"', u'\'');
  // Each disguise stands where its look-alike would complete a terminator: two disguised brackets
  // before a real ">", then one before a real "]>", and likewise for the comment's hyphens. A
  // reader of bytes would leave the section there and meet 300 attributes, over the limit of 256.
  // Where disguises are empty the document remains well-formed.
  return u"<doc" + sep + u"v=\"" + disguises["\""] + inValue + u"\"" + sep + u"w='" + disguises["'"] + u" c=\"1\"'>" +
         all + u"<![CDATA[" + disguises["]"] + disguises["]"] + u">" + element + disguises["]"] + u"]>" + element +
         all + u"]]><!--" + disguises["-"] + disguises["-"] + u">" + element + disguises["-"] + u"->" + element + all +
         u"--><?pi " + all + element + u"?>" + all + u"</doc>";
}

// A document element's attributes and all the text within it, from the DOM parser, or the failure's text.
std::string Content(std::string_view document) {
  std::u16string content;
  Status status;
  Guarded(status, [&] {
    const DomDocument dom = ParseDom(*MakeMemorySource(document), Namespaces::On);
    const xercesc::DOMElement& root = *dom->getDocumentElement();
    // Copied while dom is alive, since the views point into its memory.
    content.append(ViewOf(root.getAttribute(u"v"))).append(u"|").append(ViewOf(root.getAttribute(u"w")));
    content.append(u"|").append(ViewOf(root.getTextContent()));
  });
  return status.Number() == 0 ? ToLocalLossy(content) : "failed: " + status.AppendedText();
}

TEST(ShapeGuard, CountsTheCharactersThatTheParserReadsInEveryEncoding) {
  std::u16string namespaces;
  // 9,998 URIs, so that with a, b and xmlns the whole string makes 10,001 names; cutting off the
  // last element brings it to 10,000.
  for (size_t i = 0; i < kMaxDistinctNames - 2; ++i)
    namespaces += u"<b xmlns='urn:" + Utf16(std::to_string(i)) + u"'/>";
  for (const DocumentEncoding& row : DocumentEncodings()) {
    const std::string where = row.Name();
    SCOPED_TRACE(where);
    const auto document = [&row](const std::u16string& body) { return row.Document(body); };
    const struct {
      std::u16string body;
      const std::string& refusal;
    } shapes[] = {
        {u"<a" + Attributes16(256, row.separator) + u"/>", ""},
        {u"<a" + Attributes16(257, row.separator) + u"/>", kTooManyAttributes},
        {u"<a>" + Elements16(9999) + u"</a>", ""},
        {u"<a>" + Elements16(10000) + u"</a>", kTooManyNames},
        // With a, b and xmlns, the default namespaces take the names that are left, and one more.
        {u"<a>" + namespaces.substr(0, namespaces.rfind(u"<b ")) + u"</a>", ""},
        {u"<a>" + namespaces + u"</a>", kTooManyNames},
    };
    for (const auto& shape : shapes) {
      std::string text;
      const uint32_t number = Parse(document(shape.body), text);
      EXPECT_EQ(number, shape.refusal.empty() ? 0U : uint32_t{ZQ_MSG_XML_FAILURE})
          << where << " " << &shape - shapes << ": " << text;
      EXPECT_THAT(text, testing::StartsWith(shape.refusal)) << where << " " << &shape - shapes;
    }
    const std::u16string markupLike = MarkupLikeText(row.encoding, row.separator);
    // The same body in UTF-8 serves as the reference for what the parser should deliver in this
    // row's encoding.
    const std::string expected = Content(ToLocal(row.Declaration("UTF-8") + markupLike));
    // Without this, two parses failing with the same text would compare equal and pass.
    EXPECT_THAT(expected, testing::Not(testing::StartsWith("failed"))) << where;
    EXPECT_EQ(Content(document(markupLike)), expected) << where;
  }
}

// Markup that only the decoded text shows: the old byte scan counted none of it.
TEST(ShapeGuard, ReadsMarkupThatOnlyDecodingShows) {
  const auto base64 = [](std::u16string_view text) {  // UTF-7's form of UTF-16BE, without padding.
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    for (const char16_t unit : text) bytes += {static_cast<char>(unit >> 8), static_cast<char>(unit & 0xFF)};
    std::string out = "+";
    for (size_t at = 0; at < bytes.size(); at += 3) {
      uint32_t group = 0;
      const size_t size = std::min<size_t>(3, bytes.size() - at);
      // A short last group is filled with zero bits, and size bytes yield size + 1 digits. "<" is
      // 00 3C, giving the group 003C00 and the digits 0, 3 and 48, so the output is "+ADw-".
      for (size_t i = 0; i < 3; ++i) group = group << 8 | (i < size ? static_cast<uint8_t>(bytes[at + i]) : 0);
      for (size_t i = 0; i < size + 1; ++i) out += kDigits[group >> (18 - 6 * i) & 0x3F];
    }
    return out + "-";
  };
  const std::string utf7 = "<?xml version='1.0' encoding='UTF-7'?>";
  std::string text;
  // The tag opens in plain ASCII and only its attributes are encoded; the next document hides its
  // angle brackets as well.
  EXPECT_EQ(Parse(utf7 + "<a" + base64(Attributes16(257, u" ")) + "/>", text), ZQ_MSG_XML_FAILURE);
  EXPECT_EQ(text, kTooManyAttributes + ", line: 1");
  EXPECT_EQ(Parse(utf7 + base64(u"<a>" + Elements16(10000) + u"</a>"), text), ZQ_MSG_XML_FAILURE);
  EXPECT_THAT(text, testing::StartsWith(kTooManyNames));

  // A kanji coded as "<?" between the escapes of ISO-2022-JP is no processing instruction, nor one of 10,001 names.
  const std::u16string kanji = Disguises("ISO-2022-JP", {"<?"})["<?"];
  // With no such kanji the targets would be plain text, and the check below would pass without
  // testing anything.
  ASSERT_FALSE(kanji.empty());
  std::u16string targets;
  for (size_t i = 0; i <= kMaxDistinctNames; ++i) targets += kanji + u"p" + Utf16(std::to_string(i)) + u"?>";
  EXPECT_EQ(
      Parse("<?xml version='1.0' encoding='ISO-2022-JP'?>" + Encoded(u"<a>" + targets + u"</a>", "ISO-2022-JP"), text),
      0U)
      << text;
}

// The parser refuses these documents itself, and the guard lets it say why.
TEST(ShapeGuard, LeavesUndecodableDocumentsToTheParser) {
  // In the last document 0x81 begins a two-byte Shift_JIS character, and the "<" after it cannot
  // be its second byte.
  const std::string cases[] = {
      "<?xml version='1.0' encoding='X-NO-SUCH-ENCODING'?><a/>",
      "<?xml version='1.0' encoding='UT" + std::string(60, '\xFF') + "F-8'?><a/>",  // No name of an encoding.
      "<?xml version='1.0' encoding='Shift_JIS'?><a>\x81</a>",
  };
  for (const std::string& document : cases) {
    std::string text;
    EXPECT_EQ(Parse(document, text), ZQ_MSG_XML_FAILURE) << document;
    // Both refusals contain "more than", so this shows that the failure came from the parser and
    // not from a limit.
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("more than"))) << document;
  }
}

// 9,990 names that differ only in the highest bits of each eight-byte word, which an unkeyed hash gives one slot.
TEST(ShapeGuard, NamesChosenToCollideDoNotShareASlot) {
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  NameSet names;
  for (size_t i = 0; i < 9990; ++i) {
    std::string name = "nabcdefghijklmno";
    // The three letters are the digits of i in base 62, which makes every name different: 3907 is
    // 1 + 1 * 62 + 1 * 3844, so each becomes "b". Indexes 7 and 15 are the last bytes of the two
    // eight-byte words.
    name[6] = kLetters[i % kLetters.size()];
    name[7] = kLetters[i / kLetters.size() % kLetters.size()];
    name[15] = kLetters[i / (kLetters.size() * kLetters.size())];
    ASSERT_TRUE(names.Insert(name));
    ASSERT_FALSE(names.Insert(name));
  }
  // A table a third full, probed from random slots, has runs of a few dozen at most.
  EXPECT_LT(names.LongestRun(), 200U);
  std::string longName(300, 'x');
  EXPECT_TRUE(names.Insert(longName));
  longName[150] = 'y';  // Only the middle differs.
  EXPECT_TRUE(names.Insert(longName));
  EXPECT_FALSE(names.Insert(longName));
  // 9,990 short names and two long ones; the refused repeats add nothing.
  EXPECT_EQ(names.size(), 9992U);
}

// Every reader of outside documents, from memory unless said otherwise.
TEST(ShapeGuard, GuardsEveryReader) {
  const TemporaryDirectory directory;
  const std::string path = directory / "document.xml";
  const std::string mapping = ReadData("mapped/order_mapping.xml");
  const std::string input = ReadData("mapped/order_input.xml");
  // The lambdas capture path, mapping and input by reference, so those are declared first. In the
  // two mapping readers one side is always the good sample, which leaves the other as the cause of
  // a refusal.
  const std::function<void(const std::string&)> readers[] = {
      [](const std::string& text) { ParsedDefinitions parsed(MemoryInput(text)); },
      [&](const std::string& text) {
        WriteFile(path, text);
        ParsedDefinitions parsed({.docType = ZQ_DOC_FILE, .fileName = path.c_str()});
      },
      [](const std::string& text) { ListObjects(MemoryInput(text)); },
      [](const std::string& text) {
        const ZQXMLInputDoc in = MemoryInput(text);
        char formName[ZQ_NAME_SIZE];
        Owned<ZQFieldValueList> fields;
        char entryId[ZQ_ENTRY_ID_SIZE];
        uint32_t version = 0;
        Check([&](ZQStatusList* status) {
          return PullCreateEntryFromXML(&in, formName, &*fields, entryId, &version, status);
        });
      },
      [&](const std::string& text) { MapForCreate(mapping, text); },
      [&](const std::string& text) { MapForCreate(text, input); },
      [](const std::string& text) { ReadOutline(text); },
      [](const std::string& text) {
        ComplexEntryOptions options;
        Check([&](ZQStatusList* status) { return GetOptionsDocFromXML(text.c_str(), &options, status); });
      },
  };
  // Processing instructions may stand before any document element, and a definition document names its version.
  const std::string shapes[][2] = {
      {"<a" + Attributes(257) + "/>", kTooManyAttributes},
      {[] {
         // 10,001 targets, p0 to p10000, so the limit is passed before any element appears.
         std::string targets;
         for (size_t i = 0; i <= kMaxDistinctNames; ++i) targets += "<?p" + std::to_string(i) + "?>";
         return targets;
       }() +
           "<a/>",
       kTooManyNames},
      {"<root><filter zqDocVersion='7'" + Attributes(257) + "/></root>", kTooManyAttributes},
  };
  for (const auto& [document, refusal] : shapes) {
    for (const auto& read : readers) {
      try {
        read(document);
        // Reached only if the reader accepted the document, as a refusal leaves read by exception.
        ADD_FAILURE() << &read - readers << " read " << refusal;
      } catch (const CallFailed& failure) {
        EXPECT_EQ(failure.number, ZQ_MSG_XML_FAILURE) << &read - readers << ": " << failure.what();
        EXPECT_THAT(failure.what(), testing::HasSubstr(refusal)) << &read - readers;
      }
    }
  }
}

}  // namespace
}  // namespace zqxml::test
