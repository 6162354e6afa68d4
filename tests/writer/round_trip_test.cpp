#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "copy_object.h"
#include "structs/items.h"
#include "structs/owned.h"
#include "support/documents.h"
#include "support/status.h"

namespace zqxml::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Between them they hold every kind of object, action, operand, assignment and value, laid out as the library writes.
const std::string kDocuments[] = {"expressions", "forms", "objects", "values", "workflow"};

std::string Document(const std::string& name) { return ReadData("writer/" + name + ".xml"); }

std::string Rewrite(const std::string& document, uint32_t version) {
  Status status;
  ZQXMLParserHandle parser{};
  ZQXMLParsedStream stream{};
  Owned<ZQStructItemList> items;
  const ZQXMLInputDoc in = MemoryInput(document);
  EXPECT_EQ(CreateXMLParserHandle(&parser, status), ZQ_STATUS_OK);
  EXPECT_EQ(ParseXMLDocument(&parser, &in, nullptr, &stream, &*items, nullptr, status), ZQ_STATUS_OK)
      << status.Describe();
  FreeZQXMLParserHandleInternal(&parser, 0);

  MemoryOutput out;
  SetDocHeaderToXML(out, 1, status);
  std::string text = out.Text();
  for (const ZQStructItem& item : Items(*items)) {
    EXPECT_EQ(CopyObject(&stream, &item, nullptr, version, out, status), ZQ_STATUS_OK) << status.Describe();
    text += out.Text();
  }
  FreeZQXMLParsedStreamInternal(&stream, 0);
  SetDocFooterToXML(out, 1, status);
  return text + out.Text();
}

TEST(RoundTrip, GivesTheDocumentBackByteForByte) {
  for (const std::string& name : kDocuments) EXPECT_EQ(Rewrite(Document(name), 12), Document(name)) << name;
}

TEST(RoundTrip, ReadsEveryOlderVersionBackWithoutFurtherLoss) {
  for (const std::string& name : kDocuments) {
    for (uint32_t version = 7; version < 12; ++version) {
      SCOPED_TRACE(name + " in version " + std::to_string(version));
      const std::string old = Rewrite(Document(name), version);
      EXPECT_EQ(Rewrite(old, version), old);
    }
  }
}

TEST(RoundTrip, LosesOnlyWhatTheOlderVersionCannotHold) {
  for (const std::string& name : kDocuments) EXPECT_EQ(Rewrite(Rewrite(Document(name), 11), 12), Document(name));
  for (const char* name : {"expressions", "values"}) EXPECT_EQ(Rewrite(Rewrite(Document(name), 7), 12), Document(name));

  const std::string workflow = Rewrite(Rewrite(Document("workflow"), 7), 12);
  EXPECT_THAT(workflow, Not(HasSubstr("<svcAction>")));
  EXPECT_THAT(workflow, HasSubstr("<characterValue>Pushed</characterValue>"));
}

}  // namespace
}  // namespace zqxml::test
