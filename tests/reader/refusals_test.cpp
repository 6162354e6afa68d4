/*
 * Gives the parser documents that it must refuse, and checks the message number and the element or
 * attribute blamed. Each test groups its rows under the message they must raise. ExpectRefused
 * nests a row's content inside its path, parses the result and compares the start of the appended
 * text, running its rows through one handle and finishing with a good document. Where a limit is
 * at stake, the largest accepted case is parsed as well, so that the limit is pinned from both
 * sides.
 */
#include <gtest/gtest.h>

#include "reader/parsed.h"
#include "reader/show.h"

namespace zqxml::test {
namespace {

// Rows may leave out the name, which then stays empty and means that the message gives a position
// but names nothing.
struct Refusal {
  std::string path;
  std::string content;
  std::string name;  // What the appended text begins with.
};

// These strings build on one another. Within one source file they are initialized from top to
// bottom, so each must stand below those it uses.
const std::string kNode = "filter/runIfQualification";
const std::string kOperand = kNode + "/relationalOperation/left";
const std::string kFilterAction = "filter/ifActions/action";
const std::string kLinkAction = "activeLink/ifActions/action";
const std::string kSource = kFilterAction + "/setFields/setFieldList/setField/fieldValue";
const std::string kMethods = kLinkAction + "/oleAutomation/comMethodList";
const std::string kReference = "container/referenceList/reference";
const std::string kItem = "menu/characterMenu/menuItem";
// A complete value. Rows put it first to occupy a place properly, so that the refusal can only
// come from what follows it.
const std::string kText = "<value><characterValue>owned</characterValue></value>";
const std::string kPart = "<currencyPart><partType>value</partType></currencyPart>";

// One handle serves all, and must then still read a good document.
void ExpectRefused(uint32_t number, std::initializer_list<Refusal> cases) {
  // Shared on purpose: whatever a refused row left behind would show in the rows after it.
  Parsed parsed;
  for (const Refusal& row : cases) {
    const std::string document = Nest(row.path, row.content);
    SCOPED_TRACE(document);
    EXPECT_EQ(parsed.Parse(document), number);
    // The column is left open, because it would change with every edit to a path. The line is 1 as
    // long as a row's content holds no line break. With the name "sql" the text must begin "sql,
    // line: 1, column ".
    const std::string start = row.name.empty() ? "line: 1, column " : row.name + ", line: 1, column ";
    EXPECT_EQ(parsed.status.AppendedText().substr(0, start.size()), start);
  }
  // After many refusals in different depths of the document, the same handle must still take a
  // document with all kinds of objects.
  EXPECT_EQ(parsed.Parse(AllObjects()), 0);
}

TEST(Refusals, NameTheElementAndItsPosition) {
  Parsed parsed;
  // Positions point just behind the offending tag and count characters, not bytes: two blanks and
  // the eight characters of the tag make 10, hence column 11. In UTF-8 the two non-ASCII letters
  // take two bytes each, so a count of bytes would give 13.
  EXPECT_EQ(parsed.Parse("<root>\n<form>\n  <größe/></form></root>"), ZQ_MSG_ELEMENT_NOT_ALLOWED);
  EXPECT_EQ(parsed.status.AppendedText(), "größe, line: 3, column 11");
  EXPECT_EQ(parsed.Parse(Nest("form/modifiedDate", "yesterday")), ZQ_MSG_MALFORMED_DATE);
  // An entry without the attribute is refused like one with an unreadable date, so a missing date
  // does not pass as zero.
  EXPECT_EQ(parsed.Parse(Nest("form/changeHistory/changeEntry")), ZQ_MSG_MALFORMED_DATE);
}

// Most of these names are valid elsewhere, and are wrong only where they stand: a root within a
// root, a form within a form, limits in a dateTime definition, a server name in a menu without a
// type. An empty compoundForm is refused under its own name.
TEST(Refusals, ElementsOutsideTheGrammar) {
  ExpectRefused(ZQ_MSG_ELEMENT_NOT_ALLOWED, {
                                                {"formName", "", "formName"},
                                                {"root/root", "", "root"},
                                                {"form/form", "", "form"},
                                                {"form/sortList/sortList", "", "sortList"},
                                                {"field/defaultValue/value", "", "value"},
                                                {"filter/enabled/other", "", "other"},
                                                {"formData/other", "", "other"},
                                                {"form/compoundForm", "", "compoundForm"},
                                                {"field/definition xsi:type='dateTime'/limits", "", "limits"},
                                                {"menu/serverName", "", "serverName"},
                                                {"form/archive/archiveTime/interval", "", "interval"},
                                                {kSource + "/field/currencyPartCurrent", "", "currencyPartCurrent"},
                                            });
}

// Elements that describe an item need an open one. Some rows have no item at all; others have one
// that is already closed, as with viewID behind an empty view. Were such an element accepted, its
// value would have no item to go to, or would change the item before it.
TEST(Refusals, PartsOfAnItemOutsideAnyItem) {
  ExpectRefused(
      ZQ_MSG_ELEMENT_NOT_ALLOWED,
      {
          {"form/views", "<view/><viewID/>", "viewID"},
          {"form/views/properties", "", "properties"},
          {"activeLink/ifActions/wait", "", "wait"},
          {"activeLink/ifActions", "<action><command/></action><command/>", "command"},
          {"filter/ifActions/fileName", "", "fileName"},
          {kMethods, "<comMethod/><methodName/>", "methodName"},
          {kMethods + "/comMethod/methodParameterList/parameterValue", "", "parameterValue"},
          {kFilterAction + "/pushFields/pushFieldList", "<pushField/><targetField/>", "targetField"},
          {kFilterAction + "/pushFields/pushField", "<pushFieldList/><targetFieldValue/>", "targetFieldValue"},
          {"container/referenceList/label", "", "label"},
          {"menu/characterMenu", "<menuItem/><itemLabel/>", "itemLabel"},
          {"menu/characterMenu/itemValue", "", "itemValue"},
      });
}

// Here the items stand beside or without the list that should hold them, and the message names an
// enclosing element rather than the item. In the first row the parameter list is present but
// empty, the parameter follows it, and the function is what gets refused.
TEST(Refusals, ItemsThatNoListTakes) {
  ExpectRefused(ZQ_MSG_ELEMENT_NOT_ALLOWED,
                {
                    {kSource + "/function", "<functionParameterList/>" + Nest("functionParameter", kText), "function"},
                    {kSource + "/filterAPI/inputValue", kText, "filterAPI"},
                    {kLinkAction + "/macro/macroParameter", "", "macro"},
                    {kLinkAction + "/pushFields/pushField/targetFieldValue", kText, "pushFields"},
                });
}

// The first member that appears settles the kind, and a member of another kind is then refused by
// name: after an interval an escalation cannot take a minute. The choice may also come from an
// attribute, as when a fileMenu meets a qualifier. Repeating a member counts too, as the second
// right of an or and the second internalReference show. Operands follow the same rule, so left is
// refused once an empty and has settled the node.
TEST(Refusals, ASecondMemberOfAUnion) {
  ExpectRefused(ZQ_MSG_ELEMENT_NOT_ALLOWED,
                {
                    {kFilterAction, "<gotoGuide><label/></gotoGuide><sql/>", "sql"},
                    {kFilterAction, "<logToFile><command/></logToFile>", "command"},
                    {kLinkAction, "<command/><wait/>", "wait"},
                    {kSource, kText + "<process/>", "process"},
                    {kSource, "<command/><sql/>", "sql"},
                    {kSource + "/field", kPart + "<statusState/>", "statusState"},
                    {kSource + "/field", kPart + "<fieldID/>", "fieldID"},
                    {kSource + "/field/partType", "", "partType"},
                    {kMethods + "/comMethod/methodReturnValue", kText + "<fieldID/>", "fieldID"},
                    {"escalation/escalationTime", "<interval/><minute/>", "minute"},
                    {kNode, "<fieldID>1</fieldID><and/>", "and"},
                    {kNode, "<and/><left/>", "left"},
                    {kNode + "/or", "<right/><right/>", "right"},
                    {kOperand, kText + "<statusState/>", "statusState"},
                    {kOperand, kText + "<variable/>", "variable"},
                    {kOperand + "/currencyPart/statusInfo", "", "statusInfo"},
                    {"form/compoundForm", "<joinForm/><joinQualifier/>", "joinQualifier"},
                    {"form/compoundForm", Nest("joinForm/joinQualifier/not") + "<viewForm/>", "viewForm"},
                    {"field/definition xsi:type='enumeration'", "<limits/><regular/>", "regular"},
                    {"field/definition xsi:type='decimal'/limits/custom", "", "custom"},
                    {"field/definition xsi:type='decimal'/limits/dataQualification", "", "dataQualification"},
                    {kReference + "/externalReference/referenceName", "", "referenceName"},
                    {kReference + "/internalReference/accessList", "", "accessList"},
                    {kReference, "<referenceName>text</referenceName><externalReference/>", "externalReference"},
                    {kReference, "<internalReference/><internalReference/>", "internalReference"},
                    {kItem, "<itemValue>text</itemValue><menuItems/>", "menuItems"},
                    {kItem, "<menuItem/><itemValue/>", "itemValue"},
                    {"menu xsi:type='fileMenu'/qualifier", "", "qualifier"},
                    {"menu xsi:type='sqlMenu'", "<sqlCommand/><characterMenu/>", "characterMenu"},
                });
}

// Names are reported as written, prefix included, so type without its prefix is not taken for
// xsi:type. The first row also shows that root tolerates an unknown attribute: the refusal names
// the application's label, not root's other.
TEST(Refusals, Attributes) {
  ExpectRefused(ZQ_MSG_ATTRIBUTE_NOT_ALLOWED, {
                                                  {"root other=''/application label=''", "", "label"},
                                                  {"image xmlns:xsd=''", "", "xmlns:xsd"},
                                                  {"form/fields/field xsi:nil=''", "", "xsi:nil"},
                                                  {"field/definition type=''", "", "type"},
                                                  {"field/defaultValue/attachmentValue size=''", "", "size"},
                                                  {"field/changeHistory/changeEntry xmlns=''", "", "xmlns"},
                                                  {"menu xsi:type='fileMenu'/fileName other=''", "", "other"},
                                                  {"lockBlock/objectList/object other=''", "", "other"},
                                              });
}

// Keywords must match exactly. A leading blank in " true", a trailing one in "button " and a
// double one in "submit  modify" are all refused. Numbers in a time are bounded the same way: days
// 0 and 32 and hour 24 fail. Elements that need a keyword fail when it is missing, and a second
// sort does not inherit the order of the first.
TEST(Refusals, WrongOrMissingKeywords) {
  const std::string time = "escalation/escalationTime/time";
  ExpectRefused(
      ZQ_MSG_BAD_KEYWORD,
      {
          {"filter/enabled", " true"},
          {"filter/enabled/owner", ""},
          {"filter/executeOn", "submit  modify"},
          {"activeLink/executeOn", "button "},
          {kFilterAction + "/message/messageType", "prompt"},
          {"menu xsi:type='other'", ""},
          {time + "/daysOfMonth", "0"},
          {time + "/daysOfMonth", "1 32"},
          {time + "/hoursOfDay", "24"},
          {time + "/hoursOfDay", "1,2"},
          {"form/sortList", "<sort><sortOrder>ascending</sortOrder></sort><sort/>"},
          {"form/viewPermissionList", "<viewRights>none</viewRights><viewPermission/>"},
          {"form/formIndexList/formIndex", ""},
          {"form/compoundForm/joinForm", ""},
          {"form/archive", ""},
          {"form/audit", ""},
          {"container/ownerObjectList/ownerObject", ""},
          {"field/defaultValue/byteList", ""},
          {"field/definition xsi:type='attachment'/limits", ""},
          {"field/definition xsi:type='currency'/limits",
           "<allowableCurrencies>EUR:2</allowableCurrencies><functionalCurrencies>?</functionalCurrencies>"},
          {kOperand + "/currencyPart", ""},
          {kSource + "/arithmetic/left", kText},
          {kOperand + "/arithmeticOperation", "<operation>negate</operation>" + Nest("left", kText) + "<operation/>"},
      });
}

TEST(Refusals, TextsThatWouldCorruptTheirStructure) {
  // The date is valid, since a bad or missing one would be refused first, under another message.
  // The rows then differ only in the character they add, written as a reference that the XML
  // parser resolves before the text is checked.
  const std::string entry = "form/changeHistory/changeEntry modifiedDate='2001-09-09T01:46:40Z'";
  ExpectRefused(ZQ_MSG_TEXT_NOT_ALLOWED, {
                                             {"form/formIndexList/formIndex/fieldIDList", Repeat("<fieldID/>", 17)},
                                             {entry + " userName='a&#xF8E3;b'", ""},
                                             {entry + "/entry", "a&#xF8E2;b"},
                                         });
  // Sixteen fields are the most an index takes; the row above has 17. The uniqueIndex is needed
  // because this document must parse, and an index without its keywords is refused. The
  // constructor does the checking, so the variable is not used again.
  const Parsed sixteen(
      Nest("form/formIndexList/formIndex", Repeat("<fieldID/>", 16) + "<uniqueIndex>true</uniqueIndex>"));
}

// Each of the three object types reports an unusable action under its own number. The rows hold
// actions that are empty, or whose member is empty and so says nothing about what to do. No
// element is named, just the position.
TEST(Refusals, ActionsOfNoKind) {
  ExpectRefused(ZQ_MSG_BAD_FILTER_ACTION, {{"filter/elseActions", "<action/><action><sql/></action>"}});
  ExpectRefused(ZQ_MSG_BAD_ESCALATION_ACTION, {{"escalation/ifActions/action/logToFile", ""}});
  ExpectRefused(ZQ_MSG_BAD_ACTIVE_LINK_ACTION, {{kLinkAction + "/runProcess", ""}});
}

// Recursion is limited to keep deep documents from exhausting the stack. For qualifications the
// sum is 3 + 125 = 128, which passes, while 126 levels need 129 and fail. The accepted documents
// also go through their getter, so that copying them out at full depth is tried too.
TEST(Refusals, NestingBeyondTheLimit) {
  // Writes the opening tags, then as many closing ones: a depth of 2 gives two nested elements
  // with nothing inside.
  const auto nested = [](const std::string& name, size_t depth) {
    return Repeat("<" + name + ">", depth) + Repeat("</" + name + ">", depth);
  };
  // The document, the filter and its qualification take three of the 128 handlers.
  Parsed(Nest(kNode, nested("not", 125))).Filter();
  // Menu items are counted by themselves: 128 nested ones pass although document and menu enclose
  // them, and the 129th is refused.
  Parsed(Nest("menu/characterMenu", nested("menuItem", 128))).Menu();
  ExpectRefused(ZQ_MSG_ELEMENT_NOT_ALLOWED,
                {{kNode, nested("not", 126), "not"}, {"menu/characterMenu", nested("menuItem", 129), "menuItem"}});

  // Elements that build nothing recursive have no limit.
  Parsed(Nest("formData/dataBlock", nested("a", 10'000))).FormData();
}

}  // namespace
}  // namespace zqxml::test
