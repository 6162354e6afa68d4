// A pulled qualification is judged by what Push makes of it.
#include <gtest/gtest.h>

#include "entry/describe.h"
#include "support/documents.h"
#include "support/small_stack.h"

namespace zqxml::test {
namespace {

// The same text answers a missing part anywhere in the qualification and one that nests too deep,
// so it does not tell which part was at fault.
const std::string kRefused = "2/8941 There is not Qualifier Value in the XML Document.";

// Yields the qualification as written back or, on failure, the messages, so one comparison covers
// both outcomes. The empty entryFieldIdList is there because the list calls refuse a document
// without it. Warnings of a successful trip are not shown.
std::string PulledAndPushed(const std::string& qualifier, const CallUnderTest& call = kGetList) {
  const std::string document =
      CallDocument(call, "<zqQualifierStruct>" + qualifier + "</zqQualifierStruct><entryFieldIdList/>");
  MemoryOutput out;
  Status status;
  return RoundTrip(call, document.c_str(), out, status) == 0 ? Inside("zqQualifierStruct", out.Text())
                                                             : Describe(status);
}

// Writes an element without content in the short form, as Push does for empty structures. Push
// writes some empty texts as a start and an end tag, so expectations for those spell the tags out.
std::string Tag(const std::string& name, const std::string& content) {
  return content.empty() ? "<" + name + "/>" : "<" + name + ">" + content + "</" + name + ">";
}

// The smallest relation that is accepted, with the content under test as its right operand.
std::string Operand(const std::string& content) {
  return Tag("relationalOperation", "<operation>equal</operation><left/>" + Tag("right", content));
}

std::string Value(const std::string& content) { return Operand(Tag("value", content)); }

// The attributes stand in the order in which Push writes them, so the same text can serve as input
// and as expectation.
std::string Attachment(const std::string& content) {
  return Value(R"(<attachmentValue compressedSize="0" originalSize="0">)" + content + "</attachmentValue>");
}

TEST(EntryQualifier, ReadsWhatPeersWrite) {
  const std::string field = "<fieldID>7</fieldID>";
  const std::string name = "<attachmentName>a</attachmentName>";
  // An unknown element is ignored and not searched, so the fieldID inside other is not found. Of
  // several known elements the last counts, even an empty one. The operation add comes back as
  // equal, but the unknown name Equal as no operation. A valueList gets one value for each child
  // element, not for comments: other and value make two, with the known one first and the rest
  // null. Numbers are read up to the first character that does not fit, so 12abc is 12. An integer
  // stops at 2147483647, while a mask wraps: -4294967295 plus 4294967296 is 1.
  const std::pair<std::string, std::string> cases[] = {
      {"<other>" + field + "</other>", ""},
      {"<and><right/><left/></and>", "<and><left/><right/></and>"},
      {Value("<characterValue>a</characterValue>") + field + "<not/>", "<not/>"},
      {"<relationalOperation><operation>add</operation><left><other/></left><right/></relationalOperation>",
       Operand("")},
      {"<relationalOperation><operation>Equal</operation><left/><right/></relationalOperation>",
       "<relationalOperation><left/><right/></relationalOperation>"},
      {Operand("<variable>1</variable><valueList><other/><!-- --><value><enumValue>-1</enumValue></value></valueList>"),
       Operand("<valueList><value><enumValue>4294967295</enumValue></value><value><nullValue/></value></valueList>")},
      {Operand(Tag("arithmeticOperation", "<operation>negate</operation>" + Tag("left", "<fieldID/>") + "<right/>")),
       Operand(Tag("arithmeticOperation", "<operation>negate</operation><right/>"))},
      {Operand(Tag("queryValue", Tag("formName", Repeat("f", 300)) + Tag("queryQualification", Value("")) +
                                     "<queryQualification/><multipleMatchOption/>")),
       Operand(Tag("queryValue", Tag("formName", Repeat("f", 254)) +
                                     "<serverName></serverName><queryQualification/><valueFieldID>0</valueFieldID>"))},
      {Value("<realValue>1e3</realValue><characterValue/>"), Value("<characterValue/>")},
      {Value("<characterValue>a</characterValue><integerValue>12abc</integerValue><other/>"),
       Value("<integerValue>12</integerValue>")},
      {Value("<integerValue>3000000000</integerValue>"), Value("<integerValue>2147483647</integerValue>")},
      {Value("<maskValue>-4294967295</maskValue>"), Value("<maskValue>1</maskValue>")},
      {Value("<l10nCharacterValue><![CDATA[a]]></l10nCharacterValue>"), Value("<characterValue>a</characterValue>")},
      {Value("<byteList type=''><bytes>=</bytes></byteList>"), Value(R"(<byteList type="userDefined"/>)")},
      {Attachment(name + "<attachmentData>AAEC</attachmentData><fileName>f</fileName>"),
       Attachment(name + "<fileName>f</fileName>")},
      {Attachment(name + "<attachmentData/>"), Attachment(name + "<attachmentData></attachmentData>")},
  };
  // The written text goes into the failure message, since the expected text alone would not
  // identify the row.
  for (const auto& [written, understood] : cases) EXPECT_EQ(PulledAndPushed(written), understood) << written;
}

TEST(EntryQualifier, RefusesAllOfItWhenARequiredPartIsMissing) {
  // One missing part deep inside discards the whole qualification, not just the branch that holds
  // it. Empty is not treated alike everywhere: an empty operation or integerValue is refused,
  // although an empty characterValue is accepted and so is an operation with an unknown name. A
  // byteList needs its type attribute, but the attribute may be empty.
  const std::string cases[] = {
      "<fieldID/>",
      "<or><right/></or>",
      "<and><left>" + Value("<characterValue>a</characterValue>") + "</left></and>",
      "<relationalOperation><left/><right/></relationalOperation>",
      "<relationalOperation><operation/><left/><right/></relationalOperation>",
      Operand("<arithmeticOperation><operation>add</operation><right/></arithmeticOperation>"),
      Operand("<statusHistoryValue><statusState>1</statusState></statusHistoryValue>"),
      Operand("<currencyPart><fieldID>1</fieldID></currencyPart>"),
      Operand("<queryValue><queryQualification/><valueFieldID/></queryValue>"),
      Value("<integerValue/>"),
      Value("<byteList><bytes>AAEC</bytes></byteList>"),
      Value("<currency><currencyValue>1</currencyValue></currency>"),
      Value("<coordinateList><coordinate><X>1</X></coordinate></coordinateList>"),
      Value("<attachmentValue originalSize='1'><attachmentName/><fileName/></attachmentValue>"),
      Attachment(""),
  };
  for (const std::string& written : cases) EXPECT_EQ(PulledAndPushed(written), kRefused) << written;
}

// What a part holds is read before a later part is looked for.
TEST(EntryQualifier, ReportsTheFirstFaultInReadingOrder) {
  // The child b inside fieldID is a fault with a message of its own, which tells it apart from a
  // missing part.
  const std::string wrapped = "<left><fieldID><b/></fieldID></left>";
  const std::string holdsB = "2/8941 Element fieldID holds the element b.";
  // The first two rows lack their right part, but left is read to the end before right is looked
  // for, so b is reported. In the last row left is missing, so the fault inside right is never
  // reached.
  const std::pair<std::string, std::string> cases[] = {
      {Tag("and", wrapped), holdsB},
      {Tag("relationalOperation", "<operation>equal</operation>" + wrapped), holdsB},
      {Tag("or", "<right><fieldID><b/></fieldID></right>"), kRefused},
  };
  for (const auto& [written, reported] : cases) EXPECT_EQ(PulledAndPushed(written), reported) << written;
}

// The closing text may hold more than an end tag: the or case puts its whole right branch there,
// once for each level.
std::string Nested(const std::string& open, size_t times, const std::string& core, const std::string& close) {
  return Repeat(open, times) + core + Repeat(close, times);
}

// A host thread's stack may be this small, and the document comes from outside.
TEST(EntryQualifier, NestsTwoThousandDeepOnAStackOfAQuarterMebibyteAndNoDeeper) {
  const std::string field = "<fieldID>7</fieldID>";
  const std::string equalsOne = Value("<integerValue>1</integerValue>");  // Its operands are a level of their own.
  // Each text is exactly 2000 levels deep. 1999 times not plus the field makes 2000, and so does
  // 1998 times or plus a relation and its operands. The arithmetic adds its outer relation and the
  // innermost field to 1998. A round of the query counts as three levels, so 666 rounds make 1998,
  // and not and the field complete it.
  const std::string deepest[] = {
      Nested("<not>", 1999, field, "</not>"),
      Nested("<or><left>", 1998, equalsOne, "</left><right>" + equalsOne + "</right></or>"),
      Operand(Nested("<arithmeticOperation><operation>add</operation><left/><right>", 1998, field,
                     "</right></arithmeticOperation>")),
      Nested("<relationalOperation><operation>in</operation><left/><right><queryValue><formName>F</formName>"
             "<serverName>S</serverName><queryQualification>",
             666, Tag("not", field),
             "</queryQualification><valueFieldID>1</valueFieldID></queryValue></right></relationalOperation>"),
  };
  // Parsing and releasing the document go all the way down before the reader refuses it.
  const std::string farDeeper = Nested("<not>", 100'000, field, "</not>");
  RunOnStackOf(256 << 10, [&] {
    for (const CallUnderTest* call : {&kGetList, &kGetListWithFields}) {
      for (const std::string& qualifier : deepest) {
        // Compared through EXPECT_TRUE so that a mismatch prints the first 120 characters and not
        // two texts of many thousands.
        EXPECT_TRUE(PulledAndPushed(qualifier, *call) == qualifier) << qualifier.substr(0, 120);
        // One more not around the same text passes the limit. The refusal is shorter than 120
        // characters, so cutting the result does not affect the comparison and only shortens the
        // output if the text is accepted by mistake.
        EXPECT_EQ(PulledAndPushed(Tag("not", qualifier), *call).substr(0, 120), kRefused);
      }
      EXPECT_EQ(PulledAndPushed(farDeeper, *call), kRefused);
    }
  });
}

}  // namespace
}  // namespace zqxml::test
