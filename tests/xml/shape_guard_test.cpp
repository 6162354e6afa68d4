#include "xml/shape_guard.h"

#include <iconv.h>

#include <functional>

#include <gmock/gmock.h>

#include "api/catch_ladder.h"
#include "support/checked_calls.h"
#include "support/definitions.h"
#include "support/documents.h"
#include "support/mapped_calls.h"
#include "support/status.h"
#include "xml/input_source.h"
#include "xml/parsers.h"
#include "xml/transcode.h"
#include "zqxml/zqxml.h"

namespace zqxml::test {
namespace {

const std::string kTooManyAttributes = "more than 256 attributes on one element";
const std::string kTooManyNames = "more than 10000 distinct names";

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

std::string Recoded(const std::string& text, const char* encoding) {
  const iconv_t converter = iconv_open(encoding, "UTF-8");
  std::string out(text.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(text.data());
  char* to = out.data();
  size_t inLeft = text.size();
  size_t outLeft = out.size();
  EXPECT_NE(iconv(converter, &in, &inLeft, &to, &outLeft), static_cast<size_t>(-1)) << encoding;
  iconv_close(converter);
  out.resize(out.size() - outLeft);
  return out;
}

// Both kinds of parser must agree. Gives the failure's number, and its text through `text`.
uint32_t Parse(std::string_view document, std::string& text) {
  Status status;
  Guarded(status, [&] { MakeSaxReader(Namespaces::Off)->parse(*MakeMemorySource(document)); });
  const uint32_t saxNumber = status.Number();
  text = status.AppendedText();
  Guarded(status, [&] { ParseDom(*MakeMemorySource(document), Namespaces::On); });
  EXPECT_EQ(status.Number(), saxNumber) << status.Describe();
  EXPECT_EQ(status.AppendedText(), text);
  return saxNumber;
}

TEST(ShapeGuard, ReadsUpToEachLimitAndRefusesBeyond) {
  const std::string manyUses = "<a>" + Repeat("<b c='1'/><?p?>", 20000) + "</a>";
  std::string unnamed = "<c" + Attributes(300) + ">" + Elements(kMaxDistinctNames + 1);
  std::string escaped;
  for (const char c : unnamed) escaped += c == '<' ? "&lt;" : c == '"' ? "&quot;" : std::string(1, c);
  // With the document element, 9,990 names are taken.
  const std::string names = "<a>" + Elements(9989);
  std::string namespaces;
  for (int i = 0; i < 9; ++i) namespaces += "<b xmlns='urn:" + std::to_string(i) + "'/>";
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
    EXPECT_THAT(text, testing::StartsWith(c.refusal)) << &c - cases;
  }
}

TEST(ShapeGuard, FollowsTheEncodingAndTellsTheLine) {
  const std::string fits = "<?xml version='1.0'?>\n<a" + Attributes(256) + "/>";
  const std::string beyond = "<?xml version='1.0'?>\n<a\n" + Attributes(257) + "/>";
  for (const char* encoding : {"UTF-8", "UTF-16LE", "UTF-16BE", "UCS-4LE", "UCS-4BE"}) {
    std::string text;
    EXPECT_EQ(Parse(Recoded(fits, encoding), text), 0U) << encoding << ": " << text;
    EXPECT_EQ(Parse(Recoded(beyond, encoding), text), ZQ_MSG_XML_FAILURE) << encoding;
    EXPECT_EQ(text, kTooManyAttributes + ", line: 3") << encoding;
  }
  const std::string ebcdic = "<?xml version='1.0' encoding='IBM037'?>\n<a" + Attributes(257) + "/>";
  std::string text;
  EXPECT_EQ(Parse(Recoded(ebcdic, "IBM037"), text), ZQ_MSG_XML_FAILURE);
  EXPECT_EQ(text, kTooManyAttributes + ", line: 2");

  // A text already decoded, as fragments and mappings are read.
  Status status;
  Guarded(status, [] { ParseDom(*MakeMemorySource(u"<a" + ToUtf16(Attributes(257)) + u"/>"), Namespaces::On); });
  EXPECT_EQ(status.AppendedText(), kTooManyAttributes + ", line: 1");
}

// Every reader of outside documents, from memory unless said otherwise.
TEST(ShapeGuard, GuardsEveryReader) {
  const TemporaryDirectory directory;
  const std::string path = directory / "document.xml";
  const std::string mapping = ReadData("mapped/order_mapping.xml");
  const std::string input = ReadData("mapped/order_input.xml");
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
