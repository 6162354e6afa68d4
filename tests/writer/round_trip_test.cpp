#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/definitions.h"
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
  return ParsedDefinitions(MemoryInput(document)).Rewrite(version);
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
