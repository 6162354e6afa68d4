/*
 * Renders XML mappings over hand-built records through the Get and the Service call and compares
 * the reply, or the failure's number and text, with the expected one. Most tests hand their cases
 * to ExpectReplies, which wraps the declarations in one root element, renders them with both calls
 * against the same records and connection values, and strips layout and root before comparing.
 * Encrypted passwords are first turned back into their clear text in brackets, so a case can tell
 * an encrypted value from a plain one.
 */
#include <regex>
#include <string>

#include <gmock/gmock.h>

#include "crypt/key_settings.h"
#include "crypt/zqencrypt.h"
#include "mapped/calls.h"
#include "structs/owned.h"
#include "support/documents.h"
#include "support/status.h"

namespace zqxml::test {
namespace {

// Encrypted texts differ from call to call; this shows them as "[clear text]".
std::string Revealed(std::string reply, ByteView key) {
  // 118 characters and two of padding make the 120 characters of an encrypted password.
  const std::regex encrypted("[A-Za-z0-9+/]{118}==");
  // The search starts anew on the changed reply, so several passwords are found one after the
  // other. The brackets and the short clear text no longer match, which ends the loop.
  for (std::smatch match; std::regex_search(reply, match, encrypted);) {
    const std::string clear(AsText(DecryptPasswordEx(key, match.str())));
    // The match holds iterators into reply, so the new text is built in full before the assignment
    // makes them invalid.
    reply = match.prefix().str() + "[" + clear + "]" + match.suffix().str();
  }
  return reply;
}

// One mapping fragment with the replies that both calls must give for it.
struct ReplyCase {
  std::string declarations;
  std::string expected;
  // Null means that both calls give the same text. An empty string is an expectation of its own,
  // as for a choice whose selecting field is absent.
  const char* ofService = nullptr;  // Where the service call differs.
};

// The declarations stand in the element r of the first record. The expected text is r's content, without layout.
void ExpectReplies(std::initializer_list<ReplyCase> cases) {
  // One case expects these 257 levels to be refused with 8941 when they are inserted as XML.
  const std::string deep = Repeat("<d>", 257) + Repeat("</d>", 257);
  // Field 1 occurs twice and the cases expect the first, "a". Field 2 is null and field 5 an empty
  // text, two states that the cases keep apart. Field 9, which they also use, is absent.
  ZQFieldValue fields[] = {{1, Characters("a")},        {2, {}},
                           {3, Characters("<a/><b/>")}, {4, Characters(deep.c_str())},
                           {5, Characters("")},         {1, Characters("shadowed")}};
  // The child records borrow one entry each from the same array: the first has field 1 as "a", the
  // second, through fields + 5, as "shadowed".
  ComplexEntryGetRecord children[] = {{.values = {1, fields}}, {.values = {1, fields + 5}}};
  // The first nested form mapping gets two records and the second gets an empty list.
  ComplexEntryGetRecordList childLists[] = {{2, children}, {0, nullptr}};
  // The second record is empty and must leave no trace in the reply.
  ComplexEntryGetRecord records[] = {{.values = {6, fields}, .childLists = childLists}, {}};
  const ComplexEntryGetRecordList list = {2, records};
  // The user name stands here three times, once as an integer. Get joins the two texts to
  // "annbob", while Service takes "ann" alone.
  ZQPropStruct items[] = {{ZQ_CONNECTION_USER_NAME, Characters("ann")},
                          {ZQ_CONNECTION_USER_NAME, {.dataType = ZQ_DATA_TYPE_INTEGER, .integerValue = 7}},
                          {ZQ_CONNECTION_PASSWORD, Characters("secret")},
                          {ZQ_CONNECTION_USER_NAME, Characters("bob")}};
  ZQPropList connection = {4, items};

  // Removes tabs, newlines and the declarations of xsi and xsd. Other namespace declarations stay,
  // so that cases can expect them.
  const std::regex layout(R"([\t\n]| xmlns:xs[di]="[^"]*")");
  // Only a bare r is taken off. An r with attributes stays in the expected text, and a failure's
  // text passes unchanged. The dot does not match a newline, so the layout has to be removed
  // first.
  const std::regex root("^<r>(.*)</r>$|^<r/>$");
  for (const ReplyCase& reply : cases) {
    const std::string mapping =
        InMapping(InForm("F", "<element name='r' maxOccurs='1'>" + reply.declarations + "</element>"));
    const auto content = [&](Call call) {
      const std::string text = std::regex_replace(Render(call, mapping, &list, &connection), layout, "");
      return Revealed(std::regex_replace(text, root, "$1"), GetKeySettings().keyBlocks.connectionPassword);
    };
    EXPECT_EQ(content(Call::Get), reply.expected) << mapping;
    EXPECT_EQ(content(Call::Service), reply.ofService ? reply.ofService : reply.expected) << mapping;
  }
}

TEST(MappedOutput, AnOrderRendersToTheExpectedReplies) {
  const std::string mapping = ReadData("mapped/order_mapping.xml");
  const ReplyRecords records(mapping, ReadData("mapped/order_input.xml"));
  const ByteView key = GetKeySettings().keyBlocks.password;
  ZQPropStruct items[] = {{ZQ_CONNECTION_USER_NAME, Characters("ann")}, {ZQ_CONNECTION_PASSWORD, Characters("secret")}};
  // Both lists share the array: Get sees only the user name, Service sees the password too.
  ZQPropList userOnly = {1, items};
  ZQPropList connection = {2, items};
  // Both sides are decrypted, since the same password has another encrypted text in the file than
  // in the reply.
  EXPECT_EQ(Revealed(Render(Call::Get, mapping, records, &userOnly, true), key),
            Revealed(ReadData("mapped/order_get_reply.xml"), key));
  EXPECT_EQ(Revealed(Render(Call::Service, mapping, records, &connection), key),
            Revealed(ReadData("mapped/order_service_reply.xml"), key));
}

TEST(MappedOutput, TextsDefaultsAndNull) {
  // The comment and the processing instruction add nothing to the value, and the CDATA section
  // adds its character, which gives "x&". The closing tag belongs to the element that a case
  // opens.
  const std::string literal = "<textValue>x<!--no--><?no?><![CDATA[&]]></textValue></element>";
  // A default replaces an absent or null value for Get only. It never replaces the empty text of
  // field 5. A null value in an optional element drops the element, unless it is nillable. Field 3
  // holds two root elements, so it is no XML document and is written as escaped text.
  ExpectReplies({
      {Leaf("e", 1) + Leaf("empty", 5, "default='D'") + Leaf("absent", 9), "<e>a</e><empty></empty><absent/>"},
      {Leaf("e", 9, "default='D'") + Leaf("n", 2, "default='D'"), "<e>D</e><n>D</n>", "<e/><n/>"},
      {Leaf("e", 2, "nillable='true' minOccurs='0' default='D'"), R"(<e xsi:nil="true"/>)"},
      {Leaf("e", 2, "minOccurs='0'") + Leaf("absent", 9, "minOccurs='0'"), "<absent/>"},
      {"<element name='e'><fieldMapping zqFieldId='9'/>" + literal, "<e>x&amp;</e>"},
      {"<element name='e' minOccurs='0' dataType='string'>" + literal, "", "<e>x&amp;</e>"},
      {"<element name='e' minOccurs='0' dataType='ROOT'>" + literal, "<e>x&amp;</e>"},
      {"<attribute name='b' default='D'/><attribute name='a'/>", R"(<r a="" b="D"/>)", R"(<r a="" b=""/>)"},
      {Leaf("e", 3, "xmlType='true'"), "<e>&lt;a/&gt;&lt;b/&gt;</e>"},
      {Leaf("e", 4, "xmlType='true'"), "8941 <d>"},
      {"<element/>", "8967 <element: element, missing attribute: name>"},
      {"<element name='e'><fieldMapping/></element>", "8967 <element: fieldMapping, missing attribute: zqFieldId>"},
  });
}

TEST(MappedOutput, ANamespaceHoldsForLaterSiblingsAndTheirChildren) {
  // The namespace of the attribute a passes to b and d, which follow it, but neither to p around
  // it nor to e behind p. After c has used "two", d is back at "one". Only Get honours
  // form='unqualified'. The declarations gather on r, so r stays in the expected text.
  ExpectReplies({
      {"<element name='p'><attribute name='a' targetNamespace='one'/><element name='b'><element name='c' "
       "targetNamespace='two'/></element><element name='d' form='unqualified'/></element><element name='e'/>",
       R"(<r xmlns:ns0="one" xmlns:ns1="two"><p ns0:a=""><ns0:b><ns1:c/></ns0:b><d/></p><e/></r>)",
       R"(<r xmlns:ns0="one" xmlns:ns1="two"><p ns0:a=""><ns0:b><ns1:c/></ns0:b><ns0:d/></p><e/></r>)"},
  });
}

TEST(MappedOutput, NamesThatWouldBreakTheReplyAreRefused) {
  // The name 'a&gt;' reaches the check as "a>". A colon is refused with and without a target
  // namespace.
  const std::pair<std::string, std::string> kCases[] = {{"name='a b'", "Invalid character"},
                                                        {"name='p:a'", "Namespace"},
                                                        {"name=''", "Invalid character"},
                                                        {"name='a&gt;' targetNamespace='n'", "Invalid character"},
                                                        {"name='p:a' targetNamespace='n'", "Namespace"}};
  for (const auto& [attributes, error] : kCases) {
    EXPECT_THAT(Render(Call::Service, InMapping("<element " + attributes + "/>"), nullptr),
                testing::StartsWith("8940 DOMCode: " + error));
  }
}

TEST(MappedOutput, ConnectionValuesAndPasswords) {
  // Get encrypts a password and Service writes it plain. A field's own value goes before the
  // connection's, and Get falls back to the connection where field 2 is null. With both marks set,
  // Get uses neither value and takes the default. The last text has 31 characters, which is too
  // long for Get to encrypt, while Service copies it.
  ExpectReplies({
      {"<element name='u' zqUsername='true'/>", "<u>annbob</u>", "<u>ann</u>"},
      {"<element name='p' zqPassword='true'/>", "<p>[secret]</p>", "<p>secret</p>"},
      {"<element name='p' zqUsername='true' zqPassword='true' default='D'/>", "<p>D</p>", "<p>ann</p>"},
      {Leaf("p", 1, "zqPassword='true'") + Leaf("n", 2, "zqPassword='true'"), "<p>[a]</p><n>[secret]</n>",
       "<p>a</p><n/>"},
      {"<attribute name='p' zqPassword='true'/>", R"(<r p=""/>)", R"(<r p="secret"/>)"},
      {"<element name='p' zqPassword='true'><textValue>1234567890123456789012345678901</textValue></element>", "9014",
       "<p>1234567890123456789012345678901</p>"},
  });
}

TEST(MappedOutput, GetStoresThePasswordTypeWithoutFreeingTheCallersValue) {
  const std::string mapping = InMapping(
      "<element name='a' zqPassword='true' Type='first'><element name='b' zqPassword='true' Type='last'/></element>");
  ZQPropStruct item = {ZQ_CONNECTION_PASSWORD_TYPE, Characters("a literal")};
  ZQPropList connection = {1, &item};
  Render(Call::Service, mapping, nullptr, &connection);
  EXPECT_EQ(Describe(item.value), "'a literal'");
  // Get goes through both elements and the type of the inner one, which comes last, remains.
  Render(Call::Get, mapping, nullptr, &connection);
  // This has to be an assertion that ends the test: Release may only run on the value that Get has
  // stored, not on the literal.
  ASSERT_EQ(Describe(item.value), "'last'");
  Release(item.value);
}

TEST(MappedOutput, Choices) {
  const auto selector = [](int fieldId) { return "<fieldMapping zqFieldId='" + std::to_string(fieldId) + "'/>"; };
  const std::string branches = "<element name='a'/><element name='b'/></choice>";
  // The selecting field's text names the branch: field 1 holds "a". Field 3 names no branch, which
  // gives no output and no failure. The default serves Get when the field is absent or no selector
  // is declared, but not when the field is null.
  ExpectReplies({
      {"<choice>" + selector(1) + branches, "<a/>"},
      {"<choice>" + selector(3) + branches, ""},
      {"<choice default='b'>" + selector(1) + branches, "<a/>"},
      {"<choice default='b'>" + selector(9) + branches, "<b/>", ""},
      {"<choice default='b'>" + selector(2) + branches, ""},
      {"<choice default='b'>" + branches, "<b/>", "8966 <encountered: element, expected: fieldMapping>"},
      {"<choice>" + selector(1) + "</choice>", "8966 <expected: element;>"},
  });
}

TEST(MappedOutput, EachFormMappingTakesTheNextList) {
  const std::string both = InForm("A", Leaf("a", 1));
  const std::string optional = InForm("B", Leaf("b", 1, "minOccurs='0'"));
  // Lists are handed out in the order of the form mappings, however deep in elements these stand.
  // A takes the two records and B the empty list, so a required b fails with 8964. A form mapping
  // without elements uses up its list too; otherwise B would find two records in the fourth case.
  ExpectReplies({
      {"<element name='in'>" + both + "</element>" + optional + Leaf("z", 1),
       "<in><a>a</a><a>shadowed</a></in><z>a</z>"},
      {both + InForm("B", Leaf("b", 1)), "8964 <b>"},
      {InForm("A", Leaf("a", 1, "maxOccurs='1'")), "8963 <a>"},
      {InForm("A", "") + optional, ""},
      // The records of A have no child lists.
      {InForm("A", "<element name='a'>" + optional + Leaf("z", 1) + "</element>"),
       "<a><z>a</z></a><a><z>shadowed</z></a>"},
      {InForm("A", "<element name='a'>" + both + "</element>"), "8964 <a>"},
      {"<formMapping/>", "8966 <expected: form;>"},
  });
}

TEST(MappedOutput, OnlyTheFirstTopLevelElementIsOutput) {
  EXPECT_EQ(Render(Call::Get, InMapping(""), nullptr, nullptr, true), "(null)");
  // The optional x has no value and is skipped, so a becomes the one element of the output. The
  // pattern leaves no room for b.
  EXPECT_THAT(
      Render(Call::Get, InMapping("<element name='x' minOccurs='0' dataType='int'/>" + Leaf("a", 1) + Leaf("b", 1)),
             nullptr),
      testing::MatchesRegex("<a [^<]*/>\n"));
  EXPECT_EQ(Render(Call::Get, "", nullptr), "8944");
  EXPECT_EQ(Render(Call::Get, "<m/>", nullptr), "8966 <encountered: m, expected: zqDocMapping>");
}

TEST(MappedOutput, OnlyTheServiceCallKeepsEarlierStatusEntries) {
  Status status;
  char* text = nullptr;
  EXPECT_EQ(GetComplexEntryServiceToXML("", nullptr, nullptr, 0, &text, nullptr), ZQ_STATUS_NO_LIST);
  EXPECT_EQ(GetComplexEntryServiceToXML("", nullptr, nullptr, 0, &text, status), ZQ_STATUS_ERROR);
  // A successful Service call leaves the 8944 of the call before in the list.
  EXPECT_EQ(GetComplexEntryServiceToXML("<zqDocMapping/>", nullptr, nullptr, 0, &text, &status.List()), ZQ_STATUS_OK);
  EXPECT_EQ(status.Number(), 8944U);
  // Get empties the list it is given. It gets a copy of the structure, so status keeps its own
  // count and pointer.
  ZQStatusList alias = status.List();
  EXPECT_EQ(GetComplexEntryGetToXML("<zqDocMapping/>", nullptr, nullptr, 0, &text, &alias), ZQ_STATUS_OK);
  EXPECT_EQ(alias.count, 0U);
}

}  // namespace
}  // namespace zqxml::test
