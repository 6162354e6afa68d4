#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "reader/parsed.h"
#include "reader/show.h"
#include "support/definitions.h"
#include "support/documents.h"
#include "support/status.h"
#include "writer/written.h"
#include "zqxml/writing.h"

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

// The data types that a field may have.
constexpr ZQDataType kFieldTypes[] = {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 30, 31, 32, 33, 34, 35, 36, 37, 42, 43};

// Types whose limits have the same members are of one kind.
ZQDataType KindOfLimits(ZQDataType type) {
  switch (type) {
    case ZQ_DATA_TYPE_INTEGER:
    case ZQ_DATA_TYPE_REAL:
    case ZQ_DATA_TYPE_CHARACTER:
    case ZQ_DATA_TYPE_DIARY:
    case ZQ_DATA_TYPE_ENUM:
    case ZQ_DATA_TYPE_DECIMAL:
    case ZQ_DATA_TYPE_ATTACHMENT:
    case ZQ_DATA_TYPE_CURRENCY:
    case ZQ_DATA_TYPE_DATE:
    case ZQ_DATA_TYPE_TABLE:
    case ZQ_DATA_TYPE_COLUMN:
    case ZQ_DATA_TYPE_VIEW:
      return type;
    case ZQ_DATA_TYPE_BITMASK:
      return ZQ_DATA_TYPE_ENUM;
    case ZQ_DATA_TYPE_ATTACHMENT_POOL:
      return ZQ_DATA_TYPE_ATTACHMENT;
    case ZQ_DATA_TYPE_DISPLAY:
      return ZQ_DATA_TYPE_VIEW;
    default:
      return ZQ_DATA_TYPE_NULL;
  }
}

// Limits of every type with values that are not the defaults, on fields of every type.
TEST(RoundTrip, KeepsFieldLimitsOrLeavesOutThoseOfAnotherKind) {
  char names[][ZQ_NAME_SIZE] = {"a", "b"};
  ZQCurrencyDetail euro = {"EUR", 2}, dollar = {"USD", 3};
  const ZQEnumLimits choices = {ZQ_ENUM_STYLE_REGULAR, {.valueList = {2, names}}};
  std::vector<ZQFieldLimitStruct> samples = {
      {.dataType = ZQ_DATA_TYPE_INTEGER, .integerLimits = {-5, 100}},
      {.dataType = ZQ_DATA_TYPE_REAL, .realLimits = {1.5, 2.5, 2}},
      {.dataType = ZQ_DATA_TYPE_CHARACTER, .characterLimits = {30, 1, 2, "m", Borrow("p*"), 1, 1, 2}},
      {.dataType = ZQ_DATA_TYPE_DIARY, .diaryLimits = {ZQ_FULL_TEXT_INDEXED}},
      {.dataType = ZQ_DATA_TYPE_ENUM, .enumLimits = choices},
      {.dataType = ZQ_DATA_TYPE_BITMASK, .enumLimits = choices},
      {.dataType = ZQ_DATA_TYPE_DECIMAL, .decimalLimits = {Borrow("1.50"), Borrow("9"), 2}},
      {.dataType = ZQ_DATA_TYPE_ATTACHMENT, .attachmentLimits = {30, ZQ_ATTACHMENT_EMBEDDED, ZQ_FULL_TEXT_INDEXED}},
      {.dataType = ZQ_DATA_TYPE_ATTACHMENT_POOL, .attachmentLimits = {40, ZQ_ATTACHMENT_LINK, 0}},
      {.dataType = ZQ_DATA_TYPE_CURRENCY, .currencyLimits = {Borrow("1"), Borrow("2"), 2, {1, &dollar}, {1, &euro}}},
      {.dataType = ZQ_DATA_TYPE_DATE, .dateLimits = {1, 700000}},
      {.dataType = ZQ_DATA_TYPE_TABLE,
       .tableLimits = {2, {.operation = ZQ_QUALIFIER_FIELD, .fieldId = 7}, 3, "F", "S", "SF", "SS"}},
      {.dataType = ZQ_DATA_TYPE_COLUMN, .columnLimits = {1, 2, 3, 4}},
      {.dataType = ZQ_DATA_TYPE_VIEW, .viewLimits = {30}},
      {.dataType = ZQ_DATA_TYPE_DISPLAY, .displayLimits = {40}},
  };
  for (const ZQDataType type : kFieldTypes) {
    if (KindOfLimits(type) == ZQ_DATA_TYPE_NULL) samples.push_back({.dataType = type});
  }
  ASSERT_EQ(samples.size(), std::size(kFieldTypes));

  Parsed parsed;
  MemoryOutput out;
  Status status;
  for (const ZQDataType fieldType : kFieldTypes) {
    for (const ZQFieldLimitStruct& limits : samples) {
      SCOPED_TRACE("limits of type " + std::to_string(limits.dataType) + " on a field of type " +
                   std::to_string(fieldType));
      ASSERT_EQ(SetFieldToXML(out, 1, "f", nullptr, nullptr, &fieldType, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, &limits, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, status),
                ZQ_STATUS_OK);
      const std::string written = out.Text();
      const bool ofOneKind =
          KindOfLimits(fieldType) != ZQ_DATA_TYPE_NULL && KindOfLimits(fieldType) == KindOfLimits(limits.dataType);
      EXPECT_EQ(written.find("<limits>") != std::string::npos, ofOneKind);

      ASSERT_EQ(parsed.Parse(written), 0) << parsed.status.Describe();
      const Owned<ZQFieldStruct> read = parsed.Field("f");
      ZQFieldLimitStruct expected = limits;
      expected.dataType = ofOneKind ? fieldType : ZQDataType{ZQ_DATA_TYPE_NULL};
      EXPECT_EQ(Show(read->limits.dataType) + ": " + ShowLimits(read->limits),
                Show(expected.dataType) + ": " + (ofOneKind ? ShowLimits(expected) : "0"));
    }
  }
}

}  // namespace
}  // namespace zqxml::test
