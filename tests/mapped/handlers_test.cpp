/*
 * Covers the two calls that work without field values: GetComplexEntryGetFromXML, which reduces a
 * mapping to an outline of forms, keys and field ids, and GetOptionsDocFromXML, which reads an
 * options document into four numbers. Outline and Options turn a result or a failure into one
 * string for the tables. Most expectations on failures give only the beginning of the text.
 */
#include <cstring>
#include <string>

#include <gmock/gmock.h>

#include "mapped/calls.h"
#include "mapped/records.h"
#include "structs/items.h"
#include "structs/owned.h"
#include "support/documents.h"
#include "support/status.h"

namespace zqxml::test {
namespace {

using testing::StartsWith;

// The 64-bit type takes signed and unsigned 32-bit numbers without a narrowing that the braces
// would refuse.
std::string Numbers(std::initializer_list<int64_t> numbers) {
  std::string text;
  for (const int64_t number : numbers) text += (text.empty() ? "" : "/") + std::to_string(number);
  return text;
}

// "Form mapType/primary/distinguishing/foreign( ids children)"
std::string DescribeOutline(const FormMappingRecord& record) {
  std::string text = std::string(record.formName) + " " +
                     Numbers({record.mapType, record.primaryKeyId, record.distinguishingKeyId, record.foreignKeyId}) +
                     "(";
  // Ids are listed before children, so the text does not show how the two were interleaved in the
  // mapping.
  for (const uint32_t id : Items(record.fieldIds)) text += " " + std::to_string(id);
  for (const FormMappingRecord& child : Items(record.children)) text += " " + DescribeOutline(child);
  return text + ")";
}

// Left at its default, getListValues passes a null pointer, which the call has to accept.
std::string Outline(const std::string& mapping, uint32_t* getListValues = nullptr) {
  Owned<FormMappingRecord> record;
  Status status;
  const uint32_t result = GetComplexEntryGetFromXML(mapping.c_str(), &*record, getListValues, status);
  return result == ZQ_STATUS_OK ? DescribeOutline(*record) : DescribeFailure(result, status);
}

std::string Options(const std::string& text) {
  // Starting from 7 shows that the call sets all four members: an option absent from the document
  // must come out as 0.
  ComplexEntryOptions options = {7, 7, 7, 7};
  Status status;
  const uint32_t result = GetOptionsDocFromXML(text.c_str(), &options, status);
  if (result != ZQ_STATUS_OK) return DescribeFailure(result, status);
  return Numbers({options.maxReturnEntries, options.startAtEntry, options.setType, options.documentType});
}

TEST(MappingOutline, OfAnOrder) {
  FormMappingRecord record;
  // Filled with 0xFF so that a member the call leaves unset is noticed and not mistaken for a
  // zero.
  std::memset(&record, 0xFF, sizeof record);
  ASSERT_EQ(GetComplexEntryGetFromXML(ReadData("mapped/order_mapping.xml").c_str(), &record, nullptr, Status()),
            ZQ_STATUS_OK);
  EXPECT_THAT((std::vector<std::string>{record.name, record.portName, record.operation, record.inputMapping,
                                        record.outputMapping}),
              testing::ElementsAre("Orders", "OrderPort", "PlaceOrder", "OrderIn", "OrderOut"));
  // Repeated ids are kept and not merged: 720 and 740 each stand twice.
  EXPECT_EQ(DescribeOutline(record),
            "Sales:Order 1/1/700/0( 700 701 1 702 703 710 102 720 720 730 731 732 740 740 15 750 "
            "Sales:OrderLine 2/800/0/899( 800 801 802))");
  // This record is a plain local, not held by Owned, so it is freed by hand.
  FreeFormMappingRecord(&record, 0);
}

TEST(MappingOutline, NestingAndRefusals) {
  // Depth 128 is accepted and 129 refused with 8941, which fixes the limit on nested formMapping
  // elements.
  const auto nested = [](size_t depth) { return Repeat("<formMapping>", depth) + Repeat("</formMapping>", depth); };
  // Two formMappings side by side at the top share one record: the later form name stands and the
  // ids add up, giving B with 1 and 2. Inside another formMapping they become children instead. A
  // reported column is the one after the start tag: 14 characters of <zqDocMapping> and 17 of
  // <form xmlns='n'/> give column 32.
  const std::pair<std::string, std::string> kCases[] = {
      {InForm("A", Leaf("a", 1)) + InForm("B", Leaf("b", 2)), "B 0/0/0/0( 1 2)"},
      {InForm("A", InForm("B", InForm("C", "") + Leaf("b", 2)) + Leaf("a", 1) + InForm("D", "")),
       "A 0/0/0/0( 1 B 0/0/0/0( 2 C 0/0/0/0()) D 0/0/0/0())"},
      {"<zqDocMapping/>text<m:form formName='A'/><form mapType='functional'/>", " 4/0/0/0()"},
      {"<form xmlns='n'/>", "8942 xmlns, line: 1, column 32"},
      {"<fieldMapping dataType='int' name='n'/>", "8942 name, line: 1,"},
      {"<form mapType='Embedded'/>", "8943 line: 1,"},
      {nested(128), " 0/0/0/0( "},
      {nested(129), "8941 formMapping, line: 1,"},
      {InForm("A", Leaf("a", 1) + InForm("B", "<")), "8940 "},
  };
  for (const auto& [content, beginning] : kCases) EXPECT_THAT(Outline(InMapping(content)), StartsWith(beginning));
}

TEST(MappingOutline, GetListValuesComesFromItsElementAlone) {
  // The order of attributes matters for -1: after the name it is stored as UINT32_MAX, before the
  // name the variable is left alone.
  const std::pair<std::string, uint32_t> kCases[] = {{"name='getListValues' minOccurs='5'", 5},
                                                     {"minOccurs='0' name='getListValues'", 0},
                                                     {"name='getListValues' minOccurs='-1'", UINT32_MAX},
                                                     {"minOccurs='-1' name='getListValues'", 77},
                                                     {"name='getListValues'", 77},
                                                     {"name='other' minOccurs='5'", 77}};
  for (const auto& [attributes, expected] : kCases) {
    // 77 marks a variable the call did not write, which a start at 0 could not tell from a written
    // 0.
    uint32_t getListValues = 77;
    Outline(InMapping("<element " + attributes + "/>"), &getListValues);
    EXPECT_EQ(getListValues, expected) << attributes;
  }
  // The element is present but there is nowhere to store its value; the outline must still
  // succeed.
  EXPECT_EQ(Outline(InMapping("<element name='getListValues' minOccurs='5'/>")), " 0/0/0/0()");
}

TEST(OptionsDocument, Cases) {
  EXPECT_EQ(Options(ReadData("mapped/options.xml")), "50/100/1/2");
  // Text is joined across a character reference, so 1, &#48; and 0 make 100, and the empty element
  // after it does not reset that. Columns count as in the outline: 11 + 6 + 12 characters put the
  // refusal of maxReturn at column 30.
  const std::pair<std::string, std::string> kCases[] = {
      {"text", "0/0/0/0"},
      {"<zqOptions/><getOptions a='b'><type>setFirst</type></getOptions>", "0/0/2/0"},
      {"<maxReturnEntries>1&#48;0</maxReturnEntries><maxReturnEntries/><startAtEntry>-3</startAtEntry>", "100/-3/0/0"},
      {"<documentType>full</documentType><documentType>Partial</documentType>", "0/0/0/1"},
      {"<type><maxReturn/></type>", "8941 maxReturn, line: 1, column 30"},
  };
  for (const auto& [content, expected] : kCases) EXPECT_EQ(Options("<zqOptions>" + content + "</zqOptions>"), expected);
  // An empty document counts as ill-formed, not as one without options.
  EXPECT_THAT(Options(""), StartsWith("8940 "));
}

}  // namespace
}  // namespace zqxml::test
