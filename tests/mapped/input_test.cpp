/*
 * Runs input documents against mapping declarations through the create, set and service calls and
 * compares the records, or the number and text of the failure, as one string. ExpectWalks puts the
 * declarations and input of a case into an element r of the form F and tries create and service;
 * whole documents go to set and service. The service call differs in both directions: it refuses
 * some undeclared elements that the others pass over, and accepts some values that they refuse.
 */
#include <string>

#include <gmock/gmock.h>

#include "mapped/calls.h"
#include "mapped/records.h"
#include "structs/owned.h"
#include "support/documents.h"
#include "support/status.h"

namespace zqxml::test {
namespace {

// Aggregate rows rely on this order of members: ofService is last so that a row can omit it.
struct WalkCase {
  std::string declarations;
  std::string input;
  std::string expected;
  // Null means that the service call must give the same text as expected.
  const char* ofService = nullptr;  // Where the service call differs.
};

// The declarations and the input stand in the element r, which is an instance of the form F.
void ExpectWalks(std::initializer_list<WalkCase> cases, const std::string& rootAttributes = "") {
  for (const WalkCase& walk : cases) {
    const std::string mapping =
        InMapping(InForm("F", "<element name='r' " + rootAttributes + ">" + walk.declarations + "</element>"));
    // The root has two attributes with the local name q, one plain and one in urn:x, for the
    // attribute cases to choose between.
    const std::string input = "<r xmlns:x='urn:x' q='plain' x:q='qualified'>" + walk.input + "</r>";
    SCOPED_TRACE(mapping + "\n" + input);
    EXPECT_EQ(MapInput(Call::Create, mapping, input), walk.expected);
    // Each row is checked twice, so a difference between the calls has to be written down in the
    // row.
    EXPECT_EQ(MapInput(Call::Service, mapping, input), walk.ofService ? walk.ofService : walk.expected);
  }
}

const std::string kOptional = "minOccurs='0'";
const std::string kField5 = "<fieldMapping zqFieldId='5'/>";

TEST(MappedInput, AnOrderGivesNestedRecords) {
  // One text serves all three calls, as these documents touch none of their differences. It holds
  // two top-level orders, and only the first has order lines.
  for (const Call call : {Call::Create, Call::Set, Call::Service}) {
    EXPECT_EQ(MapInput(call, ReadData("mapped/order_mapping.xml"), ReadData("mapped/order_input.xml")),
              "Sales:Order(700='A-1' 701=int 1 1='000000000000042' 702=time 1394875230 703=day 2456749 "
              "710='Müller & Söhne' 102='open sesame' 720=money '129.90' 'EUR' 0 730='invoice' 732=int 30 "
              "740=file 'terms.txt' 12 'Net 30 days.' 15='1394875230\4ann\3' 750='<p>Ring <b>twice</b></p>' "
              "Sales:OrderLine(800='bolt' 801=int 200 802=real 1.5) Sales:OrderLine(800='spanner' 801=int 1)) "
              "Sales:Order(700='A-2' 701=int 3 702=time 1394956800 703=null 710='Okafor' 720=money '5' 'USD' 0 "
              "730='card' 731='4242')");
  }
}

TEST(MappedInput, KeyValuesAreTheLastOfTheirFieldButCreateHasNoneForFieldOne) {
  // The form name has 300 characters, of which 254 are kept in the record. Field 7 is mapped twice
  // so that the key value has two candidates.
  const std::string mapping =
      InMapping("<formMapping><form formName='" + Repeat("n", 300) +
                "' primaryKeyId='' distinguishingKeyId='7' foreignKeyId='9'/>" + "<element name='r'>" + Leaf("id", 1) +
                Leaf("k", 7) + Leaf("k", 7) + "</element></formMapping>");
  const char* const input = "<r><id>42</id><k>first</k><k>last</k></r>";
  // Generic because the create and set lists have different record types.
  const auto keysOf = [](const auto& record) {
    EXPECT_EQ(record.formName, Repeat("n", 254));
    return std::to_string(record.primaryKeyId) + "=" + Describe(record.primaryKeyValue) + " " +
           std::to_string(record.distinguishingKeyId) + "=" + Describe(record.distinguishingKeyValue) + " " +
           std::to_string(record.foreignKeyId);
  };
  Owned<ComplexEntryCreateRecordList> created;
  Owned<ComplexEntrySetRecordList> set;
  ASSERT_EQ(GetComplexEntryCreateFromXML(mapping.c_str(), input, nullptr, &*created, Status()), ZQ_STATUS_OK);
  ASSERT_EQ(GetComplexEntrySetFromXML(mapping.c_str(), input, nullptr, &*set, Status()), ZQ_STATUS_OK);
  // Create reports no value for a primary key in field 1 although the input holds 42; set reports
  // it. In both, the last k wins over the first.
  EXPECT_EQ(keysOf(created->records[0]), "1=null 7='last' 9");
  EXPECT_EQ(keysOf(set->records[0]), "1='42' 7='last' 9");
}

TEST(MappedInput, Sequences) {
  // Only a may be missing, so an input that starts with b is complete while one that starts with c
  // fails at <b>.
  const std::string abc = Leaf("a", 1, kOptional) + Leaf("b", 2) + Leaf("c", 3);
  // Elements are matched by local name, so x:b serves for b, and loose text and processing
  // instructions are skipped. Once the sequence is satisfied, create ignores what follows, while
  // service refuses the first surplus element.
  ExpectWalks({
      {abc, "<x:b>B</x:b> text <?pi?> <c>C</c>", "F(2='B' 3='C')"},
      {abc, "<c/>", "8961 <b>"},
      {abc, "<b/>", "8961 <c>"},
      {abc, "<b/><c/><extra/><c/>", "F(2=null 3=null)", "8962 <extra>"},
      {Leaf("a", 1), "<a>A<under/>B</a>", "F(1='A')", "8962 <under>"},
      // Re-entry applies that one declaration, not its later siblings.
      {"<element name='n'>" + Leaf("v", 1) + "</element>" + Leaf("z", 2),
       "<n><v>1</v><n><v>2</v></n><n><v>3</v></n></n><z>Z</z>", "F(1='1' 1='2' 1='3' 2='Z')", "8962 <n>"},
  });
}

TEST(MappedInput, TextsDefaultsAndNil) {
  // The default fills an element that is empty, unless it is nil: a true nil gives null even
  // though a default exists.
  const std::string withDefault = Leaf("a", 1, "default='D'");
  // A nil element of a complex type may end the walk into its children, which is where create and
  // service part.
  const std::string complex = "<element name='c' complexType='C'>" + Leaf("a", 1) + "</element>";
  // Without a field to fill, the default acts as the required content: "o" and a CDATA "n" join to
  // "on" and pass, while an empty element fails with 9132 in create only. For a password the
  // message shows *** in place of the default.
  const std::string fixed = "<element name='f' default='on'/>";
  // Pieces of text around comments and CDATA are joined before they are stored, and U+F8E0 arrives
  // as the control character 1.
  ExpectWalks({
      {withDefault, "<a>x<!-- -->y<![CDATA[<z>]]>&#xF8E0;</a>", "F(1='xy<z>\1')"},
      {withDefault, "<a/>", "F(1='D')"},
      {withDefault, "<a x:nil='true'/>", "F(1=null)"},
      {withDefault, "<a x:nil='false'/>", "F(1='D')"},
      {withDefault, "<a x:nil=''/>", "F(1='D')"},
      {complex, "<c x:nil=''/>", "F()", "8961 <a>"},
      {complex, "<c x:nil='0'><a>A</a></c>", "F(1='A')"},
      {Leaf("a", 1, "complexType='C' nillable='false'"), "<a x:nil='true'>A</a>", "F(1='A')"},
      {fixed, "<f>o<![CDATA[n]]></f>", "F()"},
      {fixed, "<f/>", "9132 on", "F()"},
      {"<element name='f' default='secret' zqPassword='true'/>", "<f>guess</f>", "9132 ***", "F()"},
      {"<element name='a'><fieldMapping zqFieldId=''/></element>", "<a/>",
       "8967 <element: fieldMapping, missing attribute: zqFieldId>"},
      {"<element name='a'><fieldMapping zqFieldId='1' zqFieldPart='currency'/></element>", "<a/>", "8944 currency"},
  });
}

TEST(MappedInput, Attributes) {
  const auto attribute = [](const std::string& attributes) {
    return "<attribute dataType='string' " + attributes + ">" + kField5 + "</attribute>";
  };
  // The namespace counts only together with form='qualified', and then only for create; service
  // still takes the plain q. A default fills an absent attribute but does not satisfy
  // use='required', and an absent required attribute without a field is not reported.
  ExpectWalks({
      {attribute("name='q' targetNamespace='urn:x'"), "", "F(5='plain')"},
      {attribute("name='q' targetNamespace='urn:x' form='qualified'"), "", "F(5='qualified')", "F(5='plain')"},
      {attribute("name='absent'"), "", "F()"},
      {attribute("name='absent' default=''"), "", "F(5=null)"},
      {attribute("name='absent' default='D' use='required'"), "", "8969 <absent>"},
      {"<attribute name='absent' use='required'/>", "", "F()"},
      {"<attribute/>", "", "8967 <element: attribute, missing attribute: name>"},
  });
}

TEST(MappedInput, Choices) {
  // Ends with the closing tag, so that each row can open the choice with its own attributes and
  // decide whether a fieldMapping comes first.
  const std::string branches = Leaf("a", 1) + Leaf("b", 2) + "</choice>";
  // The choice's own field receives the name of the branch taken, here 'b', and null when an
  // optional choice matches nothing. With a default that names another branch, create stores null
  // but service still stores 'b'.
  ExpectWalks({
      {"<choice>" + kField5 + branches, "<b>B</b>", "F(5='b' 2='B')"},
      {"<choice>" + kField5 + branches, "<c/>", "8961 <choice>"},
      {"<choice>" + kField5 + branches, "", "8961 <choice>"},
      {"<choice minOccurs='0'>" + kField5 + branches + Leaf("c", 3), "<c/>", "F(5=null 3=null)"},
      {"<choice default='a'>" + kField5 + branches, "<b>B</b>", "F(5=null 2='B')", "F(5='b' 2='B')"},
      {"<choice default='a'>" + branches, "<b>B</b>", "F(2='B')",
       "8966 <encountered: element, expected: fieldMapping>"},
      {"<choice/>", "<b/>", "8966 <expected: fieldMapping;>"},
  });
}

TEST(MappedInput, AllGroups) {
  // In an all group the input order is free, but records follow the declarations: b before a still
  // gives field 1 first.
  const std::string members = Leaf("a", 1) + Leaf("b", 2, kOptional);
  // Here both calls refuse undeclared and repeated elements, unlike in a sequence. Two
  // declarations of the same name read the same element, so one <a> fills fields 1 and 3.
  ExpectWalks(
      {
          {members, "<b>B</b><a>A</a>", "F(1='A' 2='B')"},
          {members, "<b/>", "8961 <a>"},
          {members, "<a/><c/><a/>", "8962 <c>"},
          {members, "<a/><a/>", "8962 <a>"},
          {members + Leaf("a", 3), "<a>A</a>", "F(1='A' 3='A')"},
          {kField5 + "<attribute name='q'/>" + members, "<a/>", "F(5=null 1=null)"},
          {"<choice/>", "", "8967 <element: choice, missing attribute: name>"},
      },
      "all='true'");
}

TEST(MappedInput, FormMappings) {
  // The complex type matters for nil: create makes no record of a nil a, while service makes one
  // with null.
  const std::string formA = InForm("A", Leaf("a", 1, "complexType='C'"));
  const std::string formB = InForm("B", Leaf("b", 2, kOptional));
  // A formMapping is applied again as long as the input matches, one child record per round: a, b,
  // a, b gives two records of two fields. Field 3 is printed before the children since it belongs
  // to F, though its element comes last. No match at all is accepted, but an element that does not
  // fit is refused.
  ExpectWalks({
      {formA + formB + Leaf("c", 3), "\n <a>1</a>\n <!-- -->\n <a>2</a>\n <c/>\n", "F(3=null A(1='1') A(1='2'))"},
      {formA, "<a x:nil='true'/><a>2</a><a x:nil='true'/>", "F(A(1='2'))", "F(A(1=null) A(1='2') A(1=null))"},
      {formA, "", "F()"},
      {formA, "<b/>", "8961 <a>"},
      {InForm("A", Leaf("a", 1) + Leaf("b", 2)), "<a>1</a><b>2</b><a>3</a><b>4</b>",
       "F(A(1='1' 2='2') A(1='3' 2='4'))"},
      {InForm("A", Leaf("a", 1, kOptional) + formB), "<b>2</b>", "F(A(B(2='2')))"},
      {InForm("A", ""), "<a/>", "8966 <expected: element;>"},
      {"<formMapping><element/></formMapping>", "<a/>", "8966 <encountered: element, expected: form>"},
      {"<formMapping><form formName='A' primaryKeyId='1'/></formMapping>", "<a/>",
       "8967 <element: form, missing attribute: foreignKeyId>"},
  });
}

TEST(MappedInput, WholeDocuments) {
  const std::string form = InMapping(InForm("F", Leaf("r", 1)));
  // Here the first two members hold whole documents, not fragments. Nesting may reach 256 levels:
  // 256 elements r fill field 1 once and then 255 times more, and 257 are refused with 8941.
  // Siblings do not add depth, so 300 of them pass. The 256 choices are refused because
  // zqDocMapping around them makes 257 levels.
  const WalkCase kCases[] = {
      {form, "", "8944"},
      {"", "<r/>", "8944"},
      {"<mapping/>", "<r/>", "8966 <encountered: mapping, expected: zqDocMapping>"},
      {InMapping(""), "<r/>", "", "8962 <r>"},
      {InMapping(Leaf("a", 1, kOptional)), "<r/>", ""},
      {InMapping(Leaf("a", 1)), "<r/>", "8961 <a>"},
      {InMapping("<element name='r'><fieldMapping/></element>" + Leaf("later", 1)), "<r>dropped</r>", ""},
      {form, Repeat("<r>", 256) + Repeat("</r>", 256), "F(1=null" + Repeat(" 1=null", 255) + ")", "8962 <r>"},
      {form, Repeat("<r>", 257) + Repeat("</r>", 257), "8941 <r>"},
      {form, Repeat("<x:r xmlns:x='x'>", 257) + Repeat("</x:r>", 257), "8941 <x:r>"},
      {form, Repeat("<r>", 500'000) + Repeat("</r>", 500'000), "8941 <r>"},  // Minutes, if its tree were built.
      {InMapping(InForm("F", "<element name='r'/>")), "<r>" + Repeat("<e/>", 300) + "</r>", "F()", "8962 <e>"},
      {InMapping(Repeat("<choice>", 256) + Repeat("</choice>", 256)), "<r/>", "8941 <choice>"},
  };
  for (const auto& [mapping, input, expected, ofService] : kCases) {
    EXPECT_EQ(MapInput(Call::Set, mapping, input), expected) << mapping;
    EXPECT_EQ(MapInput(Call::Service, mapping, input), ofService ? ofService : expected) << mapping;
  }
  // A reference to a declared entity is refused like broken markup. The 300 unclosed elements
  // exceed the depth limit too, but must be reported as ill-formed.
  const std::string kIllFormed[] = {" ", "<r>", "<r/><r/>", "<!DOCTYPE r [<!ENTITY e 'x'>]><r>&e;</r>",
                                    Repeat("<br>", 300)};
  for (const std::string& illFormed : kIllFormed) {
    EXPECT_THAT(MapInput(Call::Set, form, illFormed), testing::StartsWith("8940 ")) << illFormed;
  }
}

TEST(MappedInput, NullArguments) {
  // Left uninitialised and not freed, which is in order only because the calls below are expected
  // to fail.
  ComplexEntrySetRecordList records;
  Status status;
  // Without a status list there is nowhere to put an entry, so the return value alone tells the
  // failure.
  EXPECT_EQ(GetComplexEntrySetFromXML("", "", nullptr, &records, nullptr), ZQ_STATUS_NO_LIST);
  EXPECT_EQ(GetComplexEntrySetFromXML(nullptr, nullptr, nullptr, &records, status), ZQ_STATUS_ERROR);
  // Null documents give the same number as empty ones.
  EXPECT_EQ(status.Number(), 8944U);
  // The documents are empty as well, so 8952 instead of 8944 shows that the missing result pointer
  // is reported first. The status is reused and must then hold the newer number.
  EXPECT_EQ(GetComplexEntryCreateFromXML("", "", nullptr, nullptr, status), ZQ_STATUS_ERROR);
  EXPECT_EQ(status.Number(), 8952U);
}

}  // namespace
}  // namespace zqxml::test
