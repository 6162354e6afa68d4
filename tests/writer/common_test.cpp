/*
 * Checks the writers for the pieces that different objects share: values, qualifications, object
 * heads with their change history, permission and sort lists, and time patterns. The tests pass a
 * writer to Written and compare the XML text that comes back, where a refused input shows as
 * "fails" with its message number. Their inputs lean towards null pointers, unknown codes and
 * numbers with the top bit set, since there a writer has to choose between an empty element, no
 * element and a refusal.
 */
#include <gtest/gtest.h>

#include "support/documents.h"
#include "writer/common/change_history.h"
#include "writer/common/lists.h"
#include "writer/common/object_head.h"
#include "writer/common/qualification.h"
#include "writer/common/schedule.h"
#include "writer/common/value.h"
#include "writer/written.h"

namespace zqxml::test {
namespace {

TEST(WriteValue, NamesTheTypeAndKeepsEveryBit) {
  // One byte more than the 57 that fill a Base64 line, so the expected text needs a second line,
  // AA==.
  uint8_t bytes[58] = {};
  ZQByteList twoLines = {.type = 11};
  twoLines.numItems = 58;
  twoLines.bytes = bytes;
  // An original size with all bits set is written as -1, while the keyword, enum and coordinate
  // values with the same bits are written unsigned.
  ZQAttachment inFile = {Borrow("a.txt"), 0xFFFFFFFF, 3, {.locType = ZQ_LOCATION_FILE, .fileName = Borrow("/a")}};
  // The buffer claims 5 bytes but has none. The writer must go by the null pointer and leave the
  // data empty.
  ZQAttachment noBytes = {.location = {.locType = ZQ_LOCATION_BUFFER, .buffer = {5, nullptr}}};
  // The converted amount does not appear in the expected text, which has only the price, its code
  // and its date in seconds.
  ZQFuncCurrency yen = {Borrow("240"), "JPY"};
  ZQCurrencyStruct price = {Borrow("1.50"), "EUR", 86400, {1, &yen}};
  ZQCoordinate point = {0xFFFFFFFF, 2};
  ZQCoordinateList points = {1, &point};

  // XML 1.0 cannot hold the control characters 3 and 4, so a diary's separators are written as
  // U+F8E2 and U+F8E3. A null pointer gives an empty element, though a currency keeps its three
  // children. Types 30 and 37 write nothing, while 29 and 38 are refused.
  const std::pair<ZQValueStruct, std::string> cases[] = {
      {{.dataType = 0}, "<nullValue/>"},
      {{.dataType = 1, .keywordValue = 0xFFFFFFFF}, "<keywordValue>4294967295</keywordValue>"},
      {{.dataType = 2, .integerValue = -7}, "<integerValue>-7</integerValue>"},
      {{.dataType = 3, .realValue = 1.5}, "<realValue>1.500000</realValue>"},
      {{.dataType = 3, .realValue = 1e-7}, "<realValue>0.0000001</realValue>"},
      {{.dataType = 4, .characterValue = Borrow("")}, "<characterValue/>"},
      {{.dataType = 5, .diaryValue = Borrow("1\4a\4<\3")}, "<diaryValue>1&#xF8E3;a&#xF8E3;&lt;&#xF8E2;</diaryValue>"},
      {{.dataType = 6, .enumValue = 0xFFFFFFFF}, "<enumValue>4294967295</enumValue>"},
      {{.dataType = 7, .timeValue = -1}, "<timeValue>-1</timeValue>"},
      {{.dataType = 8, .maskValue = 0x80000000}, "<maskValue>2147483648</maskValue>"},
      {{.dataType = 9, .byteList = &twoLines},
       "<byteList type=\"userDefined\"><bytes>" + Repeat("A", 76) + "\nAA==\n</bytes></byteList>"},
      {{.dataType = 9, .byteList = nullptr}, R"(<byteList type="userDefined"/>)"},
      {{.dataType = 10, .decimalValue = nullptr}, "<decimalValue/>"},
      {{.dataType = 11, .attachmentValue = &inFile},
       R"(<attachmentValue compressedSize="3" originalSize="-1">)"
       "<attachmentName>a.txt</attachmentName><fileName>/a</fileName></attachmentValue>"},
      {{.dataType = 11, .attachmentValue = &noBytes},
       R"(<attachmentValue compressedSize="0" originalSize="0">)"
       "<attachmentName></attachmentName><attachmentData></attachmentData></attachmentValue>"},
      {{.dataType = 12, .currency = &price},
       "<currency><currencyValue>1.50</currencyValue><code>EUR</code><conversionDate>86400</conversionDate></"
       "currency>"},
      {{.dataType = 12, .currency = nullptr},
       "<currency><currencyValue></currencyValue><code></code><conversionDate>0</conversionDate></currency>"},
      {{.dataType = 41, .coordinateList = &points},
       "<coordinateList><coordinate><X>4294967295</X><Y>2</Y></coordinate></coordinateList>"},
      {{.dataType = 41, .coordinateList = nullptr}, "<coordinateList/>"},
      {{.dataType = 30}, ""},
      {{.dataType = 37}, ""},
      {{.dataType = 29}, "fails 110"},
      {{.dataType = 38}, "fails 110"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(Written([&](Element parent) { WriteValueElement(parent, row.first); }), row.second);
  }
}

std::string Condition(const ZQQualifierStruct& qualifier) {
  return Written([&](Element parent) { WriteQualification(parent, kInObject, &qualifier); });
}

// Takes the comparison by value, so the pointer in the qualifier stays valid until Condition has
// returned its text.
std::string Comparison(ZQRelOpStruct comparison) {
  return Condition({.operation = ZQ_QUALIFIER_REL_OP, .relOp = &comparison});
}

TEST(WriteQualification, NeverDropsAConditionSilently) {
  ZQQualifierStruct field = {.operation = ZQ_QUALIFIER_FIELD, .fieldId = 0xFFFFFFFF};
  // Has no right side. The expected text shows the gap as an empty element, so the OR does not
  // shrink to its left side unnoticed.
  ZQQualifierStruct half = {.operation = ZQ_QUALIFIER_OR};
  half.left = &field;
  // Operation 0 means that there is no condition, which is not an error.
  EXPECT_EQ(Condition({}), "");
  EXPECT_EQ(Condition({.operation = ZQ_QUALIFIER_NOT, .operand = &half}),
            "<not><or><left><fieldID>-1</fieldID></left><right/></or></not>");
  // A comparison without an operator still writes both sides and leaves out only the operation.
  EXPECT_EQ(Comparison({}), "<relationalOperation><left/><right/></relationalOperation>");
  // An unknown operation, or one whose details are null, fails the whole object: leaving the
  // condition out would change what the qualification matches.
  EXPECT_EQ(Condition({.operation = 6}), "fails 8943");
  EXPECT_EQ(Condition({.operation = ZQ_QUALIFIER_REL_OP, .relOp = nullptr}), "fails 8943");
  EXPECT_EQ(Comparison({.operation = 9}), "fails 8943");
}

TEST(WriteQualification, WritesOperands) {
  // Tag 7 on the left would be refused, as the list further down shows. It passes here because a
  // negation writes its right side only.
  ZQArithOpStruct negation = {ZQ_ARITH_NEGATE, {.tag = 7}, {.tag = ZQ_OPERAND_VARIABLE, .variable = 2}};
  ZQArithOpStruct noOperator = {};
  ZQArithOpStruct badOperator = {.operation = 7};
  ZQCurrencyPartStruct part = {.fieldId = 5};
  ZQCurrencyPartStruct badPart = {.partType = 5};
  ZQQueryValueStruct query = {.valueFieldId = 8};
  ZQQueryValueStruct badQuery = {.multipleMatchOption = 4};

  // A value list that claims two entries without an array is written as empty. Part type 0 is
  // written as "field", and a query without a match option simply lacks that element.
  const std::pair<ZQFieldValueOrArithStruct, std::string> written[] = {
      {{.tag = 3, .arithmeticOperation = &negation},
       "<arithmeticOperation><operation>negate</operation><right><variable>2</variable></right></arithmeticOperation>"},
      {{.tag = 3, .arithmeticOperation = &noOperator}, "<arithmeticOperation><left/><right/></arithmeticOperation>"},
      {{.tag = 4, .statusHistoryValue = {3, 0}},
       "<statusHistoryValue><statusState>3</statusState><statusInfo>time</statusInfo></statusHistoryValue>"},
      {{.tag = 5, .valueList = {2, nullptr}}, "<valueList/>"},
      {{.tag = 55, .currencyPart = &part},
       "<currencyPartDatabase><fieldID>5</fieldID><partType>field</partType></currencyPartDatabase>"},
      {{.tag = 53, .queryValue = &query},
       "<queryValue><formName></formName><serverName></serverName><valueFieldID>8</valueFieldID></queryValue>"},
  };
  for (const auto& [operand, text] : written) {
    // These operands stand on the left and the refused ones below on the right, so that the two
    // loops cover both sides.
    EXPECT_EQ(Comparison({ZQ_REL_IN, operand}),
              "<relationalOperation><operation>in</operation><left>" + text + "</left><right/></relationalOperation>");
  }

  const ZQFieldValueOrArithStruct refused[] = {
      {.tag = 7},
      {.tag = 3, .arithmeticOperation = nullptr},
      {.tag = 3, .arithmeticOperation = &badOperator},
      {.tag = 6, .currencyPart = nullptr},
      {.tag = 6, .currencyPart = &badPart},
      {.tag = 53, .queryValue = nullptr},
      {.tag = 53, .queryValue = &badQuery},
  };
  for (const ZQFieldValueOrArithStruct& operand : refused) {
    EXPECT_EQ(Comparison({ZQ_REL_IN, {}, operand}), "fails 8943") << operand.tag;
  }
}

TEST(WriteObjectHead, LeavesOutEmptyNamesButNotEmptyTexts) {
  // Claims three properties but has no array, so nothing may be written for it.
  const ZQPropList noArray = {3, nullptr};
  EXPECT_EQ(Written([&](Element object) {
              WriteObjectHead(object, Token::formName, {"", "", "", nullptr, "", "", &noArray});
            }),
            "<helpText></helpText><changeHistory/>");
}

TEST(WriteObjectHead, SplitsTheChangeHistory) {
  // 1000 seconds are 16 minutes and 40 seconds after the start of 1970, and a time that is no
  // number counts as 0. A user name ends only at \4, so it may hold \3. A rest without \4 is
  // dropped, but an item cut short after one fails.
  const std::pair<const char*, const char*> cases[] = {
      {"1000\4\4\3no separator", R"(<changeHistory><changeEntry modifiedDate="1970-01-01T00:16:40Z" userName="">)"
                                 "<entry></entry></changeEntry></changeHistory>"},
      {"soon\4a\3\"\4b\4c\3",
       R"(<changeHistory><changeEntry modifiedDate="1970-01-01T00:00:00Z" userName="a&#xF8E2;&quot;">)"
       "<entry>b&#xF8E3;c</entry></changeEntry></changeHistory>"},
      {"1000\4user", "fails 339"},
      {"1000\4user\4text", "fails 339"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(Written([&](Element object) { AddChangeHistory(object, row.first); }), row.second);
  }
}

TEST(WriteLists, FallBackForUnknownCodes) {
  // Rights code 3 is unknown and falls back to "none", the choice that grants nothing. A group ID
  // with all bits set is written as -1.
  ZQPermissionStruct permission = {0xFFFFFFFF, 3};
  // Sort order 0 is written as descending.
  ZQSortStruct key = {1, 0};
  EXPECT_EQ(Written([&](Element parent) {
              WriteFieldPermissionList(parent, {1, &permission});
              WriteViewPermissionList(parent, {1, &permission});
              WriteSortList(parent, {1, &key});
            }),
            "<modifyPermission><groupID>-1</groupID><modifyRights>none</modifyRights></modifyPermission>"
            "<viewPermission><groupID>-1</groupID><viewRights>none</viewRights></viewPermission>"
            "<sort><fieldID>1</fieldID><sortOrder>descending</sortOrder></sort>");
}

TEST(WriteTimePattern, ListsTheBitsThatMeanSomething) {
  EXPECT_EQ(Written([](Element time) {
              // Bit 0 stands for day 1, Sunday and hour 0. In the first mask bits 0 and 30 give
              // days 1 and 31, and bit 31 has no day; in the others bit 7 has no weekday and bit
              // 24 no hour.
              WriteTimePattern(time, {0xC0000001, 0xC1, 0x01800001, 5});
            }),
            "<daysOfMonth>1 31</daysOfMonth><daysOfWeek>sunday saturday</daysOfWeek><hoursOfDay>0 23</hoursOfDay>"
            "<minute>5</minute>");
  EXPECT_EQ(Written([](Element time) {
              // Only bits without a meaning are set, so the three lists disappear altogether
              // instead of being written empty. The minute is written even when it is 0.
              WriteTimePattern(time, {1U << 31, 1U << 7, 1U << 24, 0});
            }),
            "<minute>0</minute>");
}

}  // namespace
}  // namespace zqxml::test
