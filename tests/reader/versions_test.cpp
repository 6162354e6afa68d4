// A document's version is an attribute of a start tag, read in the characters that the parser reads.
#include <vector>

#include <gtest/gtest.h>

#include "reader/parsed.h"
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

}  // namespace
}  // namespace zqxml::test
