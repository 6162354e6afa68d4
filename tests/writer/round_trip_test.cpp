/*
 * Parses XML definitions, writes them out again and compares the texts, to show what survives at
 * each document version. Whole stored documents go through Rewrite; single fields go through
 * LimitsRoundTrip, whose Write makes a document, Read parses it and Shown turns limits into
 * comparable text. The limits tests pair field types with limits of other types, and expect each
 * pair either to read back meaningfully or to be left out when written.
 */
#include <string>
#include <tuple>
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

// Each call parses into a new ParsedDefinitions, so a nested Rewrite sees only the text that the
// inner one produced, not anything the first parse remembered.
std::string Rewrite(const std::string& document, uint32_t version) {
  return ParsedDefinitions(MemoryInput(document)).Rewrite(version);
}

TEST(RoundTrip, GivesTheDocumentBackByteForByte) {
  // The stored documents are in the form of version 12, so writing them at that version must
  // change nothing.
  for (const std::string& name : kDocuments) EXPECT_EQ(Rewrite(Document(name), 12), Document(name)) << name;
}

TEST(RoundTrip, ReadsEveryOlderVersionBackWithoutFurtherLoss) {
  for (const std::string& name : kDocuments) {
    for (uint32_t version = 7; version < 12; ++version) {
      SCOPED_TRACE(name + " in version " + std::to_string(version));
      // The first rewrite may drop what the version cannot hold. The second, at the same version,
      // must then return identical text.
      const std::string old = Rewrite(Document(name), version);
      EXPECT_EQ(Rewrite(old, version), old);
    }
  }
}

TEST(RoundTrip, LosesOnlyWhatTheOlderVersionCannotHold) {
  // One step down to version 11 and back loses nothing in any of the documents, while the way
  // through version 7 is lossless only for the two named below.
  for (const std::string& name : kDocuments) EXPECT_EQ(Rewrite(Rewrite(Document(name), 11), 12), Document(name));
  for (const char* name : {"expressions", "values"}) EXPECT_EQ(Rewrite(Rewrite(Document(name), 7), 12), Document(name));

  // Version 7 drops the service action from the workflow document, but the value "Pushed" must
  // still be there, so the loss does not spread to everything around it.
  const std::string workflow = Rewrite(Rewrite(Document("workflow"), 7), 12);
  EXPECT_THAT(workflow, Not(HasSubstr("<svcAction>")));
  EXPECT_THAT(workflow, HasSubstr("<characterValue>Pushed</characterValue>"));
}

// The data types that a field may have.
constexpr ZQDataType kFieldTypes[] = {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 30, 31, 32, 33, 34, 35, 36, 37, 42, 43};

// Types whose limits have the same members are of one kind.
ZQDataType KindOfLimits(ZQDataType type) {
  // The types in the first group each stand for their own kind. The three after it take the kind
  // of the type whose members they share, so a bitmask counts as an enum and a display field as a
  // view.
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
    // Types without limits of their own end here. Callers must test for this value first, as two
    // such types would otherwise compare equal and pass for one kind.
    default:
      return ZQ_DATA_TYPE_NULL;
  }
}

// Writes a field with limits and reads it back.
class LimitsRoundTrip {
 public:
  // Every argument that may be null is null except the type and the limits, so the limits are all
  // that varies between documents. The check is EXPECT_EQ because a fatal assertion cannot be used
  // in a function that returns a value.
  std::string Write(ZQDataType fieldType, const ZQFieldLimitStruct& limits) {
    EXPECT_EQ(SetFieldToXML(out_, 1, "f", nullptr, nullptr, &fieldType, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, &limits, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, status_),
              ZQ_STATUS_OK);
    return out_.Text();
  }

  // The type and the members of the limits read, or the failure.
  std::string Read(const std::string& document) {
    if (parsed_.Parse(document) != 0) return "fails " + std::to_string(parsed_.status.Number());
    // The name must be the one that Write gives the field.
    const Owned<ZQFieldStruct> read = parsed_.Field("f");
    return Shown(read->limits);
  }

  // The type comes first, so limits of different types never look alike even when their members
  // do. Limits of the null type have no members to show and get a fixed "0" instead.
  static std::string Shown(const ZQFieldLimitStruct& limits) {
    return Show(limits.dataType) + ": " + (limits.dataType != ZQ_DATA_TYPE_NULL ? ShowLimits(limits) : "0");
  }

  // Reads the field's document with the limits element put in by hand.
  std::string ReadWith(ZQDataType fieldType, const std::string& limitsElement) {
    std::string document = Write(fieldType, {});
    // The element goes in just before the first closing definition tag. If that tag were absent,
    // find would return npos and insert would throw.
    document.insert(document.find("</definition>"), limitsElement);
    return Read(document);
  }

  // The limits element as written on a field of the limits' own type.
  std::string ElementOf(const ZQFieldLimitStruct& limits) {
    // A type always has an element for its own limits if it has one at all, so the text taken here
    // is the genuine element, ready to be tried on a field of another type.
    const std::string own = Write(limits.dataType, limits);
    const size_t begin = own.find("<limits>");
    const size_t end = own.find("</limits>");
    if (begin == std::string::npos || end == std::string::npos) return "";
    // The end found is where the closing tag starts, so its 9 characters are added: with begin at
    // 100 and end at 150, 59 characters are taken.
    return own.substr(begin, end + std::string_view("</limits>").size() - begin);
  }

 private:
  Parsed parsed_;
  MemoryOutput out_;
  Status status_;
};

// Limits of a related kind read back through the elements that both kinds have.
TEST(RoundTrip, KeepsFieldLimitsOfARelatedKind) {
  // The enum limits below only point to these names, so the array must outlive every use of them.
  char names[][ZQ_NAME_SIZE] = {"a", "b"};
  const ZQFieldLimitStruct choices = {.dataType = ZQ_DATA_TYPE_ENUM,
                                      .enumLimits = {ZQ_ENUM_STYLE_REGULAR, {.valueList = {2, names}}}};
  const ZQFieldLimitStruct range = {.dataType = ZQ_DATA_TYPE_INTEGER, .integerLimits = {1, 9}};
  const ZQFieldLimitStruct pool = {.dataType = ZQ_DATA_TYPE_ATTACHMENT_POOL, .attachmentLimits = {40, 2, 0}};
  const ZQFieldLimitStruct table = {.dataType = ZQ_DATA_TYPE_TABLE, .tableLimits = {1, {ZQ_QUALIFIER_FIELD}}};
  // Each row holds the field type, the limits written and the limits expected back; empty ones
  // mean that nothing was written. Real limits of 1.5 to 2.5 come back on an integer field as 1 to
  // 2, and an integer range gains a precision of 0 on a real field.
  const std::tuple<ZQDataType, ZQFieldLimitStruct, ZQFieldLimitStruct> cases[] = {
      {ZQ_DATA_TYPE_REAL, range, {.dataType = ZQ_DATA_TYPE_REAL, .realLimits = {1, 9, 0}}},
      {ZQ_DATA_TYPE_CHARACTER,
       {.dataType = ZQ_DATA_TYPE_DISPLAY, .displayLimits = {40}},
       {.dataType = ZQ_DATA_TYPE_CHARACTER, .characterLimits = {.maxLength = 40}}},
      {ZQ_DATA_TYPE_INTEGER,
       {.dataType = ZQ_DATA_TYPE_REAL, .realLimits = {1.5, 2.5, 2}},
       {.dataType = ZQ_DATA_TYPE_INTEGER, .integerLimits = {1, 2}}},
      {ZQ_DATA_TYPE_DIARY,
       {.dataType = ZQ_DATA_TYPE_ATTACHMENT, .attachmentLimits = {30, 1, ZQ_FULL_TEXT_INDEXED}},
       {.dataType = ZQ_DATA_TYPE_DIARY, .diaryLimits = {ZQ_FULL_TEXT_INDEXED}}},
      {ZQ_DATA_TYPE_ATTACHMENT, pool, {.dataType = ZQ_DATA_TYPE_ATTACHMENT, .attachmentLimits = {40, 2, 0}}},
      {ZQ_DATA_TYPE_BITMASK, choices, {.dataType = ZQ_DATA_TYPE_BITMASK, .enumLimits = choices.enumLimits}},
      // These would read as the field type's defaults, or be refused.
      {ZQ_DATA_TYPE_TIME, range, {}},
      {ZQ_DATA_TYPE_ATTACHMENT, range, {}},
      {ZQ_DATA_TYPE_COLUMN, range, {}},
      {ZQ_DATA_TYPE_DIARY, pool, {}},
      {ZQ_DATA_TYPE_INTEGER, choices, {}},
      {ZQ_DATA_TYPE_INTEGER, table, {}},
      {ZQ_DATA_TYPE_INTEGER, {.dataType = ZQ_DATA_TYPE_DATE, .dateLimits = {1, 700000}}, {}},
  };
  LimitsRoundTrip trip;
  for (const auto& [fieldType, limits, expected] : cases) {
    EXPECT_EQ(trip.Read(trip.Write(fieldType, limits)), LimitsRoundTrip::Shown(expected))
        << "limits of type " << limits.dataType << " on a field of type " << fieldType;
  }
}

// Limits of every type with values that are not the defaults, on fields of every type. Those left out would have read
// as the field type's defaults, or been refused, as putting them into the document by hand shows.
TEST(RoundTrip, KeepsFieldLimitsOrLeavesOutThoseThatWouldNotReadBack) {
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
  // Field types without limits members get a sample that holds the type alone.
  for (const ZQDataType type : kFieldTypes) {
    if (KindOfLimits(type) == ZQ_DATA_TYPE_NULL) samples.push_back({.dataType = type});
  }
  // The 15 samples listed and the 7 added make one for each of the 22 field types. A type added to
  // one list but not the other stops the test here.
  ASSERT_EQ(samples.size(), std::size(kFieldTypes));

  LimitsRoundTrip trip;
  size_t related = 0;
  for (const ZQDataType fieldType : kFieldTypes) {
    // What an empty limits element reads as on this field type, the mark of limits whose content
    // was lost.
    const std::string defaults = trip.ReadWith(fieldType, "<limits/>");
    for (const ZQFieldLimitStruct& limits : samples) {
      SCOPED_TRACE("limits of type " + std::to_string(limits.dataType) + " on a field of type " +
                   std::to_string(fieldType));
      const std::string written = trip.Write(fieldType, limits);
      const std::string read = trip.Read(written);
      const bool ofOneKind =
          KindOfLimits(fieldType) != ZQ_DATA_TYPE_NULL && KindOfLimits(fieldType) == KindOfLimits(limits.dataType);
      if (ofOneKind) {
        // Limits of one kind keep all their members and only take on the type of the field, as
        // when attachment pool limits are written on an attachment field.
        ZQFieldLimitStruct expected = limits;
        expected.dataType = fieldType;
        EXPECT_EQ(read, LimitsRoundTrip::Shown(expected));
      } else if (written.find("<limits>") != std::string::npos) {
        // Limits of another kind were written because the field can use part of them. They must
        // read as the field's own type and differ from its defaults, or writing them would have
        // been pointless.
        ++related;
        EXPECT_THAT(read, testing::StartsWith(Show(fieldType) + ": "));
        EXPECT_NE(read, defaults);
      } else {
        EXPECT_EQ(read, LimitsRoundTrip::Shown({}));
        // Nothing was written, so the element is put in by hand to prove that this was right: it
        // must read as the defaults or fail. There is nothing to try when the limits have no
        // element even on a field of their own type.
        const std::string element = trip.ElementOf(limits);
        if (!element.empty()) {
          EXPECT_THAT(trip.ReadWith(fieldType, element), testing::AnyOf(defaults, testing::StartsWith("fails ")));
        }
      }
    }
  }
  // Without this, the branch for related kinds could stop being reached and the test would still
  // pass.
  EXPECT_GT(related, 0U);
}

}  // namespace
}  // namespace zqxml::test
