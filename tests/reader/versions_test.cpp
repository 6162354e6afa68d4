// A document's version is an attribute of a start tag, read in the characters that the parser reads.
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "reader/parsed.h"
#include "support/documents.h"
#include "support/encoded.h"
#include "support/surroundings.h"

namespace zqxml::test {
namespace {

// Valid in version 7 only, where migration makes it valid in the current one.
std::u16string Filter(std::u16string_view attributes) {
  return u"<filter xmlns='urn:tamrix:schemas:zqs'" + std::u16string(attributes) +
         u"><ifActions><action><setFieldList/></action></ifActions></filter>";
}

TEST(Versions, AreReadAsTheParserReadsInEveryEncoding) {
  const std::u16string mentions = u"<!-- zqDocVersion='7' --><?pi zqDocVersion='7'?><image><description>" +
                                  std::u16string(u"zqDocVersion=\"7\" <![CDATA[<filter zqDocVersion='7'>]]>") +
                                  u"</description></image>";
  // Longer than the pieces in which a file is read, and with a '>' before the version.
  const std::u16string longTag = u" version='>" + std::u16string(100'000, u'v') + u"' zqDocVersion='7'";
  const TemporaryDirectory directory;
  const std::string path = directory / "objects.xml";
  const ZQXMLInputDoc file = {.docType = ZQ_DOC_FILE, .fileName = path.c_str()};
  Parsed parsed;
  for (const DocumentEncoding& row : DocumentEncodings()) {
    const std::u16string& space = row.separator;
    const struct {
      std::u16string body;
      uint32_t number;  // 0 where the document is read as version 7.
    } shapes[] = {
        {u"<root>" + Filter(u" zqDocVersion='7'") + u"</root>", 0},
        {u"<root>" + mentions + Filter(u"") + u"</root>", ZQ_MSG_ELEMENT_NOT_ALLOWED},
        {u"<root>" + Filter(longTag) + u"</root>", 0},
        // As the parser reads the value: its white space and references.
        {u"<root>" + Filter(space + u"zqDocVersion" + space + u"=" + space + u"'&#55;'" + space) + u"</root>", 0},
    };
    for (const auto& shape : shapes) {
      const std::string text = row.Document(shape.body);
      WriteFile(path, text);
      // A text in memory ends at its first NUL.
      std::vector<ZQXMLInputDoc> inputs = {file};
      if (text.find('\0') == std::string::npos) inputs.push_back(MemoryInput(text));
      for (const ZQXMLInputDoc& in : inputs) {
        const std::string where = row.Name() + ", shape " + std::to_string(&shape - shapes) + " from " +
                                  (in.docType == ZQ_DOC_FILE ? "a file" : "memory");
        ASSERT_EQ(parsed.Parse(in), shape.number) << where << ": " << parsed.status.Describe();
        if (shape.number == 0) {
          parsed.Filter();
          EXPECT_EQ(parsed.docVersion, 7U) << where;
        }
      }
    }
  }
}

struct Outcome {
  uint32_t number;
  std::string helpText;
  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
  return out << outcome.number << " " << testing::PrintToString(outcome.helpText);
}

Outcome ParseFilter(Parsed& parsed, const std::string& text) {
  const uint32_t number = parsed.Parse(text);
  // The twins differ in the length of their version, so a failure's position is left out.
  if (number != 0) return {number, parsed.status.AppendedText().substr(0, parsed.status.AppendedText().find(", line"))};
  const auto filter = parsed.Filter("F");
  return {number, filter->head.helpText == nullptr ? "" : filter->head.helpText};
}

// Nothing of one document reaches the next: the XML version of an older document is the one that it declares, and its
// migrated text is read as the XML 1.0 that the migration writes, on a handle that has read anything before.
TEST(Versions, OfOneDocumentDoNotReachTheNext) {
  const auto document = [](const std::string& declaration, uint32_t version, const std::string& inside) {
    const std::string older =
        version < ZQ_CURRENT_DOC_VERSION ? "<ifActions><action><setFieldList/></action></ifActions>" : "";
    return declaration + "<root><filter xmlns='urn:tamrix:schemas:zqs' zqDocVersion='" + std::to_string(version) +
           "'><filterName>F</filterName>" + inside + older + "</filter></root>";
  };
  const std::string xml11[] = {document("<?xml version='1.1'?>", ZQ_CURRENT_DOC_VERSION, ""),
                               document("<?xml version='1.1'?>", 7, "")};
  for (const std::string declaration : {"", "<?xml version='1.0'?>", "<?xml version='1.1'?>"}) {
    for (const std::string inside :
         {"<helpText>a&#x85;b</helpText>", "<helpText>a&#x2028;b</helpText>", "<helpText>a&#x7F;b</helpText>",
          "<helpText>a\xC2\x85"
          "b</helpText>",
          "<!-- \xC2\x80 --><helpText>c</helpText>"}) {
      Parsed twinParser;
      const Outcome twin = ParseFilter(twinParser, document(declaration, ZQ_CURRENT_DOC_VERSION, inside));
      for (const uint32_t version : {7U, uint32_t{ZQ_CURRENT_DOC_VERSION}}) {
        const std::string text = document(declaration, version, inside);
        Parsed parsed;
        EXPECT_EQ(ParseFilter(parsed, text), twin) << "first: " << text;
        EXPECT_EQ(ParseFilter(parsed, text), twin) << "second: " << text;
        for (const std::string& before : xml11) {
          ASSERT_EQ(parsed.Parse(before), 0);
          EXPECT_EQ(ParseFilter(parsed, text), twin) << "after " << before << ": " << text;
        }
      }
    }
  }
}

// Beyond what the guard reads ahead, a declaration could still say XML 1.1, where NEL ends lines and so parts a tag's
// attributes, and the parser would keep that version for the next document.
TEST(Versions, AreNotLeftUnknownByALongDeclaration) {
  const std::string nel = "\xC2\x85";
  std::string attributes;
  for (int i = 0; i < 1000; ++i) attributes += nel + "a" + std::to_string(i) + "=''";
  const std::string longer =
      "<?xml" + std::string(100'000, ' ') + "version='1.1'?>" +
      Nest("root/formData zqDocVersion='12' xmlns='urn:tamrix:schemas:zqs'/dataBlock", "<e" + attributes + "/>");
  const std::string current = Nest("root/filter xmlns='urn:tamrix:schemas:zqs' zqDocVersion='12'",
                                   Nest("filterName", "F") + Nest("helpText", "a" + nel + "b"));
  Parsed fresh;
  Parsed parsed;
  EXPECT_EQ(parsed.Parse(longer), ZQ_MSG_XML_FAILURE);
  EXPECT_THAT(parsed.status.AppendedText(), testing::StartsWith("an XML declaration longer than 65536 bytes"));
  EXPECT_EQ(ParseFilter(parsed, current), ParseFilter(fresh, current));
}

TEST(Versions, MigratedSayWhereTheirFailuresAre) {
  Parsed parsed;
  const std::string prolog = "<?xml version='1.0'?>\n<!-- one -->\n<!-- two -->\n<!-- three -->\n\n";
  const std::string body = "<root>\n<filter xmlns='urn:tamrix:schemas:zqs' zqDocVersion='%'>\n<bogus/></filter></root>";
  for (const uint32_t version : {7U, uint32_t{ZQ_CURRENT_DOC_VERSION}}) {
    std::string text = prolog + body;
    text.replace(text.find('%'), 1, std::to_string(version));
    ASSERT_EQ(parsed.Parse(text), ZQ_MSG_ELEMENT_NOT_ALLOWED);
    const std::string where = parsed.status.AppendedText();
    if (version == ZQ_CURRENT_DOC_VERSION) {
      EXPECT_EQ(where, "bogus, line: 8, column 9") << where;
    } else {
      EXPECT_THAT(where, testing::EndsWith(", in the document as migrated from version 7")) << where;
    }
  }
}

}  // namespace
}  // namespace zqxml::test
