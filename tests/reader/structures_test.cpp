// The structures that have many forms, each read from a table of small documents.
#include <gtest/gtest.h>

#include "reader/parsed.h"
#include "reader/show.h"

namespace zqxml::test {
namespace {

// One row of a table: the XML that goes inside the last element of the path, and the text expected
// for what was read from it.
struct Case {
  std::string content;
  std::string shown;
};

// Puts each content at the end of the path, and compares what `show` then takes out of the stream.
template <class ShowParsed>
void ExpectRead(std::string_view path, ShowParsed show, std::initializer_list<Case> cases) {
  // The rows share one parser, so a row after the first is read by an object that has already read
  // others. A member left over from an earlier document would show up in the next text, which
  // makes the order of the rows part of the test.
  Parsed parsed;
  for (const Case& row : cases) {
    // Some rows hold megabytes of text, so just the start goes into a failure's message.
    SCOPED_TRACE(row.content.substr(0, 300));
    // A failed parse ends the whole table, as there is nothing to show. A wrong text in the next
    // line is reported and the table goes on.
    ASSERT_EQ(parsed.Parse(Nest(path, row.content)), 0) << parsed.status.Describe();
    EXPECT_EQ(show(parsed), row.shown);
  }
}

// Integer(5) is a value element with an integerValue of 5, which shows as 2(5).
std::string Integer(int number) { return Nest("value/integerValue", Show(number)); }

// The first rows go through the value elements and how their text becomes a value. Numbers are
// read up to the first character that does not fit: " -12abc" gives -12, "none" gives 0, and a
// time written as a date gives its year, 2001. A real number takes a comma for the point. White
// space around a character value stays, CDATA joins the text and a comment drops out. The currency
// code EURO is cut to EUR.
TEST(Reader, Values) {
  const auto show = [](Parsed& parsed) { return Show(parsed.Field()->defaultValue); };
  // In the rows after the blank line the last value wins. Stray bytes or a stray currency code
  // change nothing, while an attachment's name and file name count even before and after its
  // element. Text ends at a child element, so a currencyValue with 1 before and 3 after a child
  // gives 1. A second coordinateList replaces the first: two lists with an X of 1 and of 2 leave
  // the single point 2 0.
  ExpectRead(
      "field/defaultValue", show,
      {
          {"", "null"},
          {"<keywordValue>4294967295</keywordValue>", "1(-1)"},
          {"<integerValue> -12abc</integerValue>", "2(-12)"},
          {"<integerValue>none</integerValue>", "2(0)"},
          {"<realValue>1,5</realValue>", "3(1.5)"},
          {"<characterValue/>", "4()"},
          {"<l10nCharacterValue> a<![CDATA[<b>]]><!-- -->c </l10nCharacterValue>", "4( a<b>c )"},
          {"<diaryValue>d</diaryValue>", "5(d)"},
          {"<timeValue>2001-09-09T01:46:40Z</timeValue>", "7(2001)"},
          {"<maskValue>5</maskValue>", "8(5)"},
          {"<byteList type='GIF'><bytes>YWJj</bytes></byteList>", "9(9 abc)"},
          {"<byteList type='PNG'><bytes>==</bytes></byteList>", "9(10 -)"},
          {"<decimalValue>1.50</decimalValue>", "10(1.50)"},
          {"<attachmentValue/>", "11( 0 0 0 -)"},
          {"<attachmentValue originalSize='3' compressedSize='2'><attachmentName>n</attachmentName>"
           "<location><fileName>f</fileName></location></attachmentValue>",
           "11(n 3 2 1 f)"},
          {"<attachmentValue><fileName>f</fileName><attachmentData>YWJj</attachmentData></attachmentValue>",
           "11( 0 0 2 abc)"},
          {"<currency><currencyValue>9.5</currencyValue><code>EURO</code><conversionDate>7</conversionDate></currency>",
           "12(9.5 EUR 7)"},
          {"<currency/>", "12(  0)"},
          {"<dateValue>700000</dateValue>", "13(700000)"},
          {"<timeOfDayValue>60</timeOfDayValue>", "14(60)"},
          {"<unsignedLongValue>8</unsignedLongValue>", "40(8)"},
          {"<coordinateList><coordinate><X>1</X><Y>2</Y></coordinate><coordinate/></coordinateList>", "41([1 2, 0 0])"},
          {"<viewValue>v</viewValue>", "42(v)"},
          {"<displayValue>d</displayValue>", "43(d)"},

          {"<integerValue>1</integerValue><integerValue>2</integerValue>", "2(2)"},
          {"<characterValue>c</characterValue><byteList/><nullValue/>", "null"},
          {"<integerValue>1</integerValue><bytes>YQ</bytes><code>c</code><fileName>f</fileName><coordinate/>", "2(1)"},
          {"stray<currency><currencyValue>1<realValue>2</realValue>3</currencyValue></currency>", "12(1  0)"},
          {"<attachmentName>n</attachmentName><attachmentValue/><fileName>f</fileName>", "11(n 0 0 1 f)"},
          {"<bytes>YQ</bytes><byteList type='GIF'/>", "9(9 -)"},
          {Nest("coordinateList/coordinate/X", "1") + Nest("coordinateList/coordinate/X", "2"), "41([2 0])"},
      });
}

// A property shows as its tag and then its value. The tag in front of the first property is lost,
// so 0 is shown, but the value in front goes to that property as 2(5). The value after the last
// property changes neither, which leaves the second at "0 null".
TEST(Reader, APropertyTakesAStrayValueButNoStrayTag) {
  const auto show = [](Parsed& parsed) { return Show(parsed.Filter()->head.objectProperties); };
  ExpectRead("filter/objectProperties", show,
             {{"<tag>1</tag>" + Integer(5) + "<property/><property/>" + Nest("value/diaryValue"), "[0 2(5), 0 null]"}});
}

TEST(Reader, Operands) {
  // The path itself contains the relational operation, so relOp is set even for a row that has no
  // usable operand.
  const auto show = [](Parsed& parsed) { return Show(parsed.Filter()->condition.runIfQualification.relOp->left); };
  // Shared by four elements that differ in their tag. The part type value shows as 1.
  const std::string part = "<fieldID>9</fieldID><partType>value</partType><currencyCode>EURO</currencyCode>";
  // As operands of less these give 2(4(a)) and 2(2(2)): the operand's tag, the data type, then the
  // value itself. Under negate the left one is dropped although the document has it.
  const std::string operands = Nest("left/value/characterValue", "a") + Nest("right", Integer(2));
  // A stray partType selects no operand and leaves none. A variable of -1 ends up in an unsigned
  // number and shows as 4294967295, which is 2 to the power of 32 minus 1. An empty value element
  // still adds an item to a value list, shown as null. In an empty query value the two names are
  // empty texts but the qualification is a null pointer, hence the two blanks before the dash.
  ExpectRead("filter/runIfQualification/relationalOperation/left", show,
             {
                 {"<partType>stray</partType>", "none"},
                 {Nest("transactionValueFieldID", "2"), "50(2)"},
                 {Nest("databaseValueFieldID", "3"), "51(3)"},
                 {Nest("currentValueFieldID", "4"), "99(4)"},
                 {Nest("variable", "-1"), "52(4294967295)"},
                 {Nest("valueList", Integer(1) + "<value/>"), "5([2(1), null])"},
                 {Nest("statusHistoryValue", "<statusState>3</statusState><statusInfo>time</statusInfo>"), "4(3 2)"},
                 {Nest("currencyPart", part), "6(9 1 EUR)"},
                 {Nest("currencyPartTransaction", part), "54(9 1 EUR)"},
                 {Nest("currencyPartDatabase", part), "55(9 1 EUR)"},
                 {Nest("currencyPartCurrent", part), "56(9 1 EUR)"},
                 {Nest("arithmeticOperation", "<operation>less</operation>" + operands), "3(4 2(4(a)) 2(2(2)))"},
                 {Nest("arithmeticOperation", "<operation>negate</operation>" + operands), "3(6 none 2(2(2)))"},
                 {Nest("queryValue",
                       "<formName>f</formName><serverName>s</serverName><valueFieldID>1</valueFieldID>"
                       "<multipleMatchOption>set</multipleMatchOption>" +
                           Nest("queryQualification/fieldID", "2")),
                  "53(f s field2 1 3)"},
                 {"<queryValue/>", "53(  - 0 0)"},
             });
}

TEST(Reader, AssignmentSources) {
  const auto show = [](Parsed& parsed) {
    // The path creates one action with one output field, which makes both indexes valid.
    return Show(parsed.Filter()->ifActions.items[0].setFields.setFieldList.items[0].assignment);
  };
  // These show as 4 and 7 at the end of a field source and of an SQL source.
  const std::string options =
      "<noMatchOption>submit</noMatchOption><multipleMatchOption>useLocale</multipleMatchOption>";
  // The left side is a process, 3(a), and the right side a value, 1(2(2)). The rows put the
  // operation after them for multiply and before them for negate, where the left one is dropped.
  const std::string operands = Nest("left/command", "a") + Nest("right", Integer(2));
  // A complete parameter list holding one process, which the rows place in a function or directly
  // in another list.
  const std::string list = Nest("functionParameterList/functionParameter/command", "a");
  // A process without a command is no source at all, and of two commands the last wins. Empty
  // elements keep their place in parameter and input lists, as none. A second, empty parameter
  // list replaces the first and gives 5(0 []), but a list directly inside another still delivers
  // its parameter. An inputValue beside the inputValueList becomes the first item of the same
  // list. The nested function has no functionType, hence its code 0 inside the outer 48. Keep
  // decrpyt as spelled, since it is the input for which 48 is expected.
  ExpectRead(
      "filter/ifActions/action/setFields/setFieldList/outputField/fieldValue", show,
      {
          {"<process/>", "none"},
          {"<process><command>a</command><command>b</command></process>", "3(b)"},
          {Nest("field", "<serverName>s</serverName><formName>f</formName><fieldID>7</fieldID>" + options +
                             Nest("qualification/fieldID", "8")),
           "2(s f field8 1(7) 4 7)"},
          {Nest("field/statusHistoryValue", "<statusState>3</statusState><statusInfo>user</statusInfo>"),
           "2(  none 4(3 1) 0 0)"},
          {Nest("field/currencyPart", "<fieldID>9</fieldID><partType>date</partType>"), "2(  none 6(9 3 ) 0 0)"},
          {Nest("arithmetic", operands + "<operation>multiply</operation>"), "4(3 3(a) 1(2(2)))"},
          {Nest("arithmetic", "<operation>negate</operation>" + operands), "4(6 none 1(2(2)))"},
          {Nest("function",
                "<functionType>decrpyt</functionType>" +
                    Nest("functionParameterList", "<functionParameter/>" + Nest("functionParameter/function", list))),
           "5(48 [none, 5(0 [3(a)])])"},
          {Nest("function", list + "<functionParameterList/>"), "5(0 [])"},
          {Nest("function/functionParameterList", list), "5(0 [3(a)])"},
          {"<dde><topic>t</topic></dde>", "6(- t - 0 - -)"},
          {Nest("sql", "<serverName>s</serverName><sqlCommand>c</sqlCommand><valueIndex>2</valueIndex>" + options),
           "7(s c 2 4 7)"},
          {Nest("filterAPI", "<serviceName>s</serviceName><valueIndex>2</valueIndex><inputValue/>" +
                                 Nest("inputValueList/inputValue", Integer(1))),
           "8(s [none, 1(2(1))] 2)"},
      });
}

TEST(Reader, FieldLimits) {
  const auto show = [](Parsed& parsed) {
    // Held in a local so that the type and the limits come from the same field.
    const auto field = parsed.Field();
    // ShowLimits leaves the type out, so it goes in front: "2: -1 1" is an integer field with the
    // range from -1 to 1.
    return Show(field->limits.dataType) + ": " + ShowLimits(field->limits);
  };
  // The type attribute is written into the path's first step and so lands in the start tag of
  // definition.
  const auto of = [](const std::string& type, const std::string& limits) {
    return Nest("definition xsi:type='" + type + "'/limits", limits);
  };
  // One range for several types shows how differently they read it. An integer stops at the point
  // and at the e, giving -1 and 1. A real gives -1.5 and 1000. Decimals and currencies keep the
  // text as it is, -1.50 and 1e3.
  const std::string range = "<lowRange>-1.50</lowRange><highRange>1e3</highRange><precision>2</precision>";
  const std::string length = "<maximumLength>30</maximumLength>";
  const std::string literal = "<fullTextOption>literal</fullTextOption>";
  const std::string values = Nest("regular/valueList", "<value>a</value><value>b</value>");
  // The dateTime definition has no limits and shows as "0: 0" through the default case of
  // ShowLimits. A value element in front of the bitmask's definition still becomes the first of
  // its list. In the last two rows several definitions follow each other: the last one decides the
  // type and starts empty, so the values of the earlier enumeration are gone. Limits that come
  // after the end of a definition still go to it, which gives the decimal its range.
  ExpectRead(
      "field", show,
      {
          {"<definition xsi:type='dateTime'/>", "0: 0"},
          {of("integer", range), "2: -1 1"},
          {of("real", range), "3: -1.5 1000 2"},
          {of("character", length + "<pattern/><menuStyle/>"), "4: 30 0 0  - 0 0 0"},
          {of("character", literal + "<menuStyle>overwrite</menuStyle><queryByExample>equalityMatch</queryByExample>"
                                     "<menuNameReference>m</menuNameReference><pattern>p</pattern>"
                                     "<lengthUnit>character</lengthUnit><clobStorageOption>OutRow</clobStorageOption>"),
           "4: 0 2 3 m p 3 1 2"},
          {of("diary", literal), "5: 3"},
          {of("enumeration", values), "6: 1 [a, b]"},
          {"<value>early</value>" + of("bitmask", values), "8: 1 [early, a, b]"},
          {of("decimal", "<lowRange>1.50</lowRange>"), "10: 1.50  0"},
          {of("attachment", length + literal + "<attachmentType>embeded</attachmentType>"), "11: 30 1 3"},
          {of("attachmentPool", literal + "<attachmentType>link</attachmentType>"), "37: 0 2 3"},
          {of("currency", range + "<allowableCurrencies>EUR:2 JPY:0</allowableCurrencies>"
                                  "<functionalCurrencies>USD:3</functionalCurrencies>"),
           "12: -1.50 1e3 2 [EUR 2, JPY 0] [USD 3]"},
          {of("date", "<minimumDate>1</minimumDate><maximumDate>700000</maximumDate>"), "13: 1 700000"},
          {of("table",
              "<numberOfColumns>1</numberOfColumns><maximumRows>3</maximumRows><formName>a</formName>"
              "<serverName>b</serverName><sampleForm>c</sampleForm><sampleServer>d</sampleServer>" +
                  Nest("dataQualification/not/fieldID", "2")),
           "33: 1 not(field2) 3 a b c d"},
          {of("column",
              "<parentID>1</parentID><dataFieldID>2</dataFieldID><dataSource>trimField</dataSource>"
              "<columnLength>4</columnLength>"),
           "34: 1 2 3 4"},
          {of("viewField", length), "42: 30"},
          {of("displayField", length), "43: 30"},

          {of("decimal", range) + of("enumeration", values) + of("enumeration", "<regular/>"), "6: 1 []"},
          {of("table", Nest("dataQualification/not") + "<definition xsi:type='decimal'/>" + range), "10: -1.50 1e3 2"},
      });
}

TEST(Reader, FieldMappings) {
  const auto show = [](Parsed& parsed) {
    const ZQFieldMappingStruct mapping = parsed.Field()->fieldMapping;
    // The name is read through view whatever the type is. A vendor mapping's name turns up there,
    // a regular mapping's does not, so that row's text ends with the blank.
    return Show(mapping.fieldType, mapping.view.fieldName);
  };
  // Of two mappings the last counts: a join followed by an empty view gives type 3 with an empty
  // name, and the join's form index leaves no trace in it.
  ExpectRead("field/fieldMapping", show,
             {
                 {"<regular><fieldName>c</fieldName></regular>", "1 "},
                 {"<view><fieldName>column</fieldName><formIndex>1</formIndex><fieldID>7</fieldID></view>", "3 column"},
                 {"<vendor><fieldName>column</fieldName></vendor>", "4 column"},
                 {"<join><formIndex>65</formIndex></join><view/>", "3 "},
             });
}

TEST(Reader, FormTypesAndArchives) {
  const auto show = [](Parsed& parsed) {
    const auto form = parsed.Form();
    const ZQCompoundFormInfo& info = form->compoundForm;
    // View and vendor forms print two names in place of the type number, so their rows prove the
    // type by which names appear.
    if (info.formType == ZQ_FORM_TYPE_VIEW) return Show(info.view.tableName, info.view.keyFieldName);
    if (info.formType == ZQ_FORM_TYPE_VENDOR) return Show(info.vendor.vendorName, info.vendor.tableName);
    return Show(info.formType, form->archive.archiveType, form->archive.formName);
  };
  // Given to the view form and the vendor form alike. The expected text has the name that belongs
  // to the form's own type, k or v.
  const std::string texts = "<keyFieldName>k</keyFieldName><vendorName>v</vendorName>";
  // Without a compoundForm the type is 0. A table name of 3000 letters comes back with 2047, so it
  // is cut and the parse still succeeds.
  ExpectRead(
      "form", show,
      {
          {"", "0 0 "},
          {Nest("compoundForm/regularForm"), "1 0 "},
          {Nest("compoundForm/dialogForm"), "4 0 "},
          {Nest("compoundForm/viewForm", texts + Nest("tableName", Repeat("t", 3000))), Repeat("t", 2047) + " k"},
          {Nest("compoundForm/vendorForm", texts + "<tableName>t</tableName>"), "v t"},
          {Nest("archive", "<enabled>true</enabled><type>5</type><formName>a</formName><fileName>b</fileName>"),
           "0 5 a"},
      });
}

// Prints the members of the menu's own type, without the type itself. What is not a query, SQL,
// data dictionary or file menu is taken as a character menu, so a new type needs a branch before
// the last return.
std::string ShowMenu(const ZQMenuStruct& menu) {
  // Generic, so that it takes the levels of field IDs as well as those of column indexes. Both
  // need at least five entries, as level[4] is read.
  const auto levels = [](const auto& level) { return Show(level[0], level[1], level[2], level[3], level[4]); };
  if (menu.menuType == ZQ_MENU_QUERY) {
    const ZQQueryMenu& q = menu.queryMenu;
    return Show(q.serverName, q.formName, q.qualifier, levels(q.menuLabelFieldID), q.menuValueFieldID, q.sortOnLabel,
                q.sampleServer, q.sampleForm);
  }
  if (menu.menuType == ZQ_MENU_SQL) {
    const ZQSQLMenu& s = menu.sqlMenu;
    return Show(s.serverName, s.sqlCommand, levels(s.menuLabelDBColumnIndex), s.menuValueDBColIndex);
  }
  if (menu.menuType == ZQ_MENU_DATA_DICTIONARY) {
    const ZQDataDictionaryMenu& d = menu.dataDictionaryMenu;
    // itemKind tells which of the two items is set, and the other is not read.
    return Show(d.serverName, d.nameType, d.valueFormat, d.itemKind,
                d.itemKind == ZQ_DICTIONARY_ITEM_FORM ? Show(d.formItem.formType, d.formItem.includeHidden)
                                                      : Show(d.fieldItem.fieldType, d.fieldItem.formName));
  }
  return menu.menuType == ZQ_MENU_FILE ? Show(menu.fileMenu.fileLocation, menu.fileMenu.fileName)
                                       : Show(menu.characterMenu);
}

TEST(Reader, Menus) {
  const auto show = [](Parsed& parsed) { return ShowMenu(parsed.Menu()->definition); };
  const auto of = [](const std::string& type, const std::string& content) {
    return Nest("menu xsi:type='" + type + "'", content);
  };
  // The elements are numbered from 1 and hold their own number, so swapped levels would show as a
  // break in 1 2 3 4 5. The loop follows ZQ_MENU_LEVELS while ShowMenu prints five entries, so the
  // two have to agree.
  const auto levels = [](const std::string& name) {
    std::string elements;
    for (int level = 1; level <= ZQ_MENU_LEVELS; ++level) elements += Nest(name + Show(level), Show(level));
    return elements;
  };
  // Further items passed as content make a submenu: item a with item b in it shows as a[b].
  const auto item = [](const std::string& label, const std::string& content = "") {
    return Nest("menuItem", Nest("itemLabel", label) + content);
  };
  const std::string server = "<serverName>s</serverName>";
  // The query menu's elements stand in another order than in the expected text, since their names
  // decide where they go. The two words in the fieldType "data trim" give the single number 3. The
  // menu items have no value, so their labels stand alone. Items inside a menuItems element join
  // those that stand beside it, and an empty menuItems removes nothing: a and b both stay under c,
  // whose label comes after its children.
  ExpectRead("root", show,
             {
                 {of("queryMenu",
                     server + levels("menuLabelFieldIDLv") + Nest("qualifier/fieldID", "7") +
                         "<formName>f</formName><menuValueFieldID>6</menuValueFieldID><sortOnLabel>true</sortOnLabel>"
                         "<sampleServer>a</sampleServer><sampleForm>b</sampleForm>"),
                  "s f field7 1 2 3 4 5 6 1 a b"},
                 {of("fileMenu", "<fileName fileLocation='client'>f</fileName>"), "2 f"},
                 {of("sqlMenu", server + levels("menuLabelDBColumnIndexLv") +
                                    "<sqlCommand>c</sqlCommand><menuValueDBColIndex>-6</menuValueDBColIndex>"),
                  "s c 1 2 3 4 5 -6"},
                 {of("dataDictionaryMenu",
                     server + "<nameType>identifier</nameType><valueFormat>localName</valueFormat>" +
                         Nest("formItem", "<formType>vendor</formType><includeHidden>true</includeHidden>")),
                  "s 2 11 1 8 1"},
                 {of("dataDictionaryMenu", Nest("fieldItem", "<fieldType>data trim</fieldType><formName>f</formName>")),
                  " 0 0 2 3 f"},
                 {Nest("menu/characterMenu", item("a", item("b")) + item("c")), "[a[b], c]"},
                 {Nest("menu/characterMenu", Nest("menuItems", item("a")) + item("b")), "[a, b]"},
                 {Nest("menu/characterMenu/menuItem",
                       item("a") + Nest("menuItems", item("b")) + "<menuItems/>" + Nest("itemLabel", "c")),
                  "[c[a, b]]"},
             });
}

TEST(Reader, TextsAndRepeatedElements) {
  const auto show = [](Parsed& parsed) {
    const auto e = parsed.Escalation();
    // A missing owner shows as an empty text, but a missing help text or form list as a dash,
    // because these are null pointers.
    return Show(e->head.owner, e->head.helpText, e->condition.runIfQualification, e->condition.workflowConnect.formList,
                e->escalationTime.type, e->escalationTime.interval);
  };
  // Writes the whole path with 1 and again with 2. The expected text has 2 throughout, since the
  // later element replaces the earlier one, even in the form list: [2] and not [1, 2].
  const auto twice = [](std::string_view path) { return Nest(path, "1") + Nest(path, "2"); };
  // Longer than the XML parser's buffer, which is then cut between the halves of a character in one of the two.
  const std::string wide = Repeat("\U0001F600", 600'000);
  // Days 1 and 3 of the month, written as +1 and 03, give the interval 5, in which bits 0 and 2
  // are set. An owner of 253 letters and a two-byte ü loses the ü as a whole, so the cut leaves no
  // half character. Help text ends at a child element: a is kept, the owner inside it is still
  // read as b, and c is dropped.
  ExpectRead("escalation", show,
             {
                 {twice("owner") + twice("helpText") + twice("runIfQualification/not/fieldID") +
                      twice("workflowConnect/formName") + Nest("escalationTime", twice("interval")),
                  "2 2 not(field2) [2] 1 2"},
                 {Nest("escalationTime/daysOfMonth", "+1 03"), " - none - 2 5"},
                 {Nest("owner", Repeat("a", 253) + "ü"), Repeat("a", 253) + " - none - 0 0"},
                 {"<helpText>a<owner>b</owner>c</helpText>", "b a none - 0 0"},
                 {Nest("helpText", wide), " " + wide + " none - 0 0"},
                 {Nest("helpText", "a" + wide), " a" + wide + " none - 0 0"},
             });
}

TEST(Reader, FormDataIsCapturedAsXml) {
  const auto show = [](Parsed& parsed) { return Show(parsed.FormData()->dataBlock); };
  // The reader has elements of its own with some of these names. Inside a data block they must
  // come out as data and neither end the block nor start another form.
  const std::string ownNames =
      "<formData><formName>x</formName><dataBlock></dataBlock><dataMapping></dataMapping></formData>";
  // The XML is written anew and not copied byte for byte. Attribute values get double quotes,
  // quotes and apostrophes become entities, and a tab given as decimal 9 becomes a hexadecimal
  // reference. Comments go, and an empty element gets an end tag. White space on its own stays
  // after a start tag, like the blank inside c, and goes after an end tag, like the blank and line
  // break before the end of a.
  ExpectRead("formData/dataBlock", show,
             {
                 {"", ""},
                 {"<a b='1 &lt; \"2\"' p:c='&#9;'>x &amp; 'y' &#xF8E3;&#13;<!-- no --></a>",
                  "<a b=\"1 &lt; &quot;2&quot;\" p:c=\"&#x9;\">x &amp; &apos;y&apos; &#xF8E3;&#xD;</a>"},
                 {" <a>x<b/>y<c> </c> \n</a> ", " <a>x<b></b>y<c> </c></a>"},
                 {ownNames + "<end/>", ownNames + "<end></end>"},
             });
}

}  // namespace
}  // namespace zqxml::test
