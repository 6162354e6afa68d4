/*
 * Feeds short XML texts to the Pull exports and compares the result, the status list and the
 * stored structures with literals. PullText turns a text into an in-memory input and calls through
 * the pull pointer of a CallUnderTest, which fills one CallArguments. Describe then renders
 * outputs and status as strings, so a row of a table states a whole outcome. Loops over such
 * tables make a fresh CallArguments and Status for each row, so no row sees what an earlier one
 * stored.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "entry/describe.h"
#include "support/documents.h"

namespace zqxml::test {
namespace {

// Pulled, this reads 1=int:1 in the expectations below.
const std::string kField = "<field id='1' type='INT'><value>1</value></field>";
const std::string kId = "<entryId>A</entryId>";
// Set demands both elements, but they may be empty; an empty entryOption is read as 0.
const std::string kSetNumbers = "<entryGetTime/><entryOption/>";
// The two parts that the list calls refuse to do without. The one column is described as 8/20' ',
// where 20 and the blank are what it gets without attributes of its own.
const std::string kSearch = "<zqQualifierStruct/><entryFieldIdList>8</entryFieldIdList>";
// One message for several faults: no field at all, an entry without content, or a field whose
// diary cannot be taken.
const std::string kImproper = "Elements are not Proper for Field Element of the input XML Document.";

// Returns the export's own result. The caller may fill pulled beforehand, which is how tests see
// whether an output was written or left as it was.
uint32_t PullText(const CallUnderTest& call, const std::string& text, CallArguments& pulled, Status& status) {
  const ZQXMLInputDoc in = MemoryInput(text);
  return call.pull(&in, pulled, status);
}

TEST(EntryPull, RefusesADocumentThatLacksAPartOrOverfillsABuffer) {
  struct Case {
    const CallUnderTest& call;
    std::string parts;
    std::string message;
  };
  // Eight times é is 16 bytes in UTF-8 but 8 characters, so the limit of 15 must count bytes. The
  // short id A in front shows that ids after the first are measured too.
  const std::string longId = "A|" + Repeat("é", 8);
  // Where a row has several faults, the message shows which is found first. The set row with the
  // long id also lacks its fields and both numbers, yet the id is reported; an empty list request
  // reports the qualifier, not the columns.
  const Case cases[] = {
      {kCreate, kId, kImproper},
      {kCreate, kField, "Element entryId is missing for this Create Document."},
      {kCreate, kField + "<entryId>" + longId + "</entryId>", "Element entryId holds an id longer than 15 bytes."},
      {kCreate, "<field type='DIARY'><diary><user>a&#xF8E3;forged</user></diary></field>" + kId, kImproper},
      {kSet, kSetNumbers, "Element entry is missing for this SetEntry Document."},
      {kSet, "<entry id='A'/>" + kSetNumbers, kImproper},
      {kSet, "<entry id='" + longId + "'/>", "Attribute id holds an id longer than 15 bytes."},
      {kSet, "<entry> </entry><entryGetTime/>",
       "Elements entryGetTime or entryOption is missing in this XML document."},
      {kGet, "", "Element entryId is missing for this GetEntry Document."},
      {kGet, kId, "Element fieldIds is missing for this GetEntry Document."},
      {kGet, kId + "<fieldIds/><entry/>", kImproper},
      {kDelete, "", "Element entryId is missing for this SetEntry Document."},
      {kMerge, kId, kImproper},
      {kMerge, kField, "Element entryId is missing for this Merge Document."},
      {kGetBlob, "", "Element entryId is missing for this GetEntry Document."},
      {kGetBlob, kId + "<getEntryBlobRequest/>", "Element AttachValue is missign in XML document."},
      {kGetList, "", "There is not Qualifier Value in the XML Document."},
      {kGetList, "<zqQualifierStruct/>", "The Element entryFieldIdList is missing in the XML document."},
      {kGetMultiple, "", "Element EntryId is missing for this GetMultipleEntries Document."},
      {kGetMultiple, kId, "Element fieldIds is missing for this GetMultipleEntries Document."},
  };
  for (const Case& c : cases) {
    CallArguments pulled;
    Status status;
    EXPECT_EQ(PullText(c.call, CallDocument(c.call, c.parts), pulled, status), 2U) << c.parts;
    // Describe joins entries by "; ", so equality also proves that the failure left exactly one
    // entry in the list.
    EXPECT_EQ(Describe(status), "2/8941 " + c.message) << c.parts;
  }
}

TEST(EntryPull, RefusesWhatIsNotItsCall) {
  // One Status serves all the calls of this test, and each comparison expects a single entry, so a
  // message of an earlier call must not remain.
  Status status;
  for (const CallUnderTest* call : AllEntryCalls()) {
    CallArguments pulled;
    // The message uses the element's name without its first two letters: zqDeleteEntry gives
    // DeleteEntry. The list call with fields reports itself as GetEntry instead.
    const std::string name = call == &kGetListWithFields ? "GetEntry" : call->element + 2;
    EXPECT_EQ(PullText(*call, "<root/>", pulled, status), 2U);
    EXPECT_EQ(Describe(status), "2/8941 Element zq" + name + " is missing for this " + name + " Request.");
  }
  CallArguments pulled;
  // One byte more than the longest form that is accepted, 254.
  EXPECT_EQ(PullText(kDelete, "<zqDeleteEntry form='" + Repeat("f", 255) + "'/>", pulled, status), 2U);
  EXPECT_EQ(Describe(status), "2/8941 Attribute form is longer than 254 bytes.");

  const ZQXMLInputDoc descriptor = {.docType = ZQ_DOC_DESCRIPTOR};
  EXPECT_EQ(kDelete.pull(&descriptor, pulled, status), 2U);
  EXPECT_EQ(Describe(status), "2/8952 4");
  // Without a list there is nowhere to put a message, so the result alone has to tell the failure.
  EXPECT_EQ(kDelete.pull(&descriptor, pulled, nullptr), ZQ_STATUS_NO_LIST);
}

TEST(EntryPull, OutputsCanBeFreedAfterAFailureWhateverTheyHeld) {
  CallArguments pulled;
  Status status;
  // Fills counts and pointers with nonzero bytes. Had Pull left them in place on its way out,
  // freeing the outputs would follow wild pointers.
  std::memset(&pulled.qualifier, 1, sizeof pulled.qualifier);
  std::memset(&pulled.sortList, 1, sizeof pulled.sortList);
  std::memset(&pulled.entries, 1, sizeof pulled.entries);
  // The element is never closed, so parsing itself fails before any part can be read. The outputs
  // must be reset even then.
  EXPECT_EQ(PullText(kGetList, "<zqGetListEntry>", pulled, status), 2U);
  EXPECT_EQ(status.Number(), ZQ_MSG_XML_FAILURE);
  // Checked on its own because Describe leaves the qualification out.
  EXPECT_EQ(pulled.qualifier.operation, ZQ_QUALIFIER_NONE);
  EXPECT_EQ(Describe(pulled), "");
}

TEST(EntryPull, ReadsWhatPeersWrite) {
  struct Case {
    const CallUnderTest& call;
    std::string parts;
    std::string pulled;
    // The defaults stand for a pull without messages. A row with 1/8941 entries keeps the result
    // 0, since these are warnings.
    std::string status = "";
    uint32_t result = 0;
  };
  const std::string blob = kId + "<getEntryBlobRequest/>";
  // Of repeated parts the last one that is not empty counts, at any depth: delete passes over X
  // and the empty entryId and takes the nested one. There |A||B2| gives A and B2, because empty
  // ids are dropped, comments skipped and CDATA joined to the text around it. For set, the second
  // entry replaces the first together with its id. A separator is cut to nine characters, and an
  // empty column list still yields column 0. In the row with result 2, the id and location read
  // before the fault stay in the outputs.
  const Case cases[] = {
      {kDelete, "<entryId>X</entryId><a><entryId>|A||<!-- -->B<![CDATA[2]]>|</entryId></a><entryId/>", "id (A,B2)"},
      {kCreate, kField + "<entryId>A|B</entryId>", "new A; values 1=int:1"},
      {kGet, kId + "<fieldIds>9</fieldIds><fieldIds> 1  2 </fieldIds><fieldIds/><field id='15'/>",
       "id (A); fieldIds 1 2"},
      {kSet, "<entry id='A'><field id='2' type='CHAR'/></entry><entry>" + kField + "</entry>" + kSetNumbers,
       "values 1=int:1"},
      {kGetBlob, blob + "<attachValue locType='1'><fileName>a.txt</fileName></attachValue>",
       "id (A); location file:a.txt"},
      {kGetBlob, blob + "<attachValue locType='1'><fileName>\n<![CDATA[a.txt]]>\n</fileName></attachValue>",
       "id (A); location file:a.txt"},
      {kGetBlob, blob + "<attachValue locType='1'><fileName/></attachValue>", "id (A); location file:"},
      {kGetBlob,
       blob +
           "<attachValue locType='2'><buffer><![CDATA[YQ==]]></buffer><buffer><![CDATA[Yg==]]></buffer></attachValue>",
       "id (A); location buffer:b"},
      {kGetBlob, kId + "<attachValue locType='2'/>",
       "id (A); location buffer:", "2/8941 Could not find the Field Id from the request Node.", 2},
      {kGetList,
       kSearch +
           "<sortFieldId>3</sortFieldId><entryFieldIdList separator='1234567890'/><entryList/><entryList id='A'/>",
       "columns 8/20' ' 0/20'123456789'; sort 3/1; entries () (A)"},
      {kGetList, kSearch, "columns 8/20' '",
       "1/8941 Could not build the ZQEntryListList from XML document.; "
       "1/8941 Could not buidl the Sort List from XML document."},
      {kGetListWithFields, kSearch + "<sortFieldId/>", "columns 8/20' '; sort 0/1",
       "1/8941 Could not build the ZQEntryListFieldValueList from XML document."},
      {kGetMultiple, "<entryId/>" + kId + "<fieldIds/>", "ids () (A)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parts);
    CallArguments pulled;
    Status status;
    EXPECT_EQ(PullText(c.call, CallDocument(c.call, c.parts), pulled, status), c.result);
    EXPECT_EQ(Describe(pulled), c.pulled);
    EXPECT_EQ(Describe(status), c.status);
  }
}

TEST(EntryPull, ReadsFieldsOfAnyShape) {
  // Without a value INT, REAL and ATTACH become null, but DECIMAL becomes an empty text. The first
  // value element counts, so none is read as 0 and the 3 after it is ignored; likewise the first
  // of two buffers, unlike in a blob request. A single diary with nothing but content is plain new
  // text. With two diaries each becomes an item, date, \4, user, \4, text, \3, with 0 for the
  // missing date. The escape \003 needs its three digits, or the 0 that follows would be drawn
  // into it.
  const std::pair<std::string, std::string> cases[] = {
      {kField + "<field id='2' type='INT'/><field id='3' type='REAL'><value/></field>", "1=int:1 2=null 3=null"},
      {"<field id='1' type='DECIMAL'/><field id='2' type='ATTACH'/>", "1=decimal: 2=null"},
      {"<field id='15' type='CHAR'><statusHistory/></field>" + kField, "1=int:1"},
      {"<field id='1' type='BITMASK'><value>1</value></field><field><value>1</value></field>", "1=null 0=null"},
      {"<field type='INT'><other>1</other><value>none</value><value>3</value></field>", "0=int:0"},
      {"<field type='CHAR'><value>a<!-- -->b<![CDATA[<c>]]></value></field>", "0=char:ab<c>"},
      {"<field type='DIARY'><value>new</value></field>", "0=diary:new"},
      {"<field type='DIARY'><diary><diaryContent>new</diaryContent></diary></field>", "0=diary:new"},
      {"<field type='DIARY'><diary><diaryContent>a</diaryContent></diary><other/><diary/></field>",
       "0=diary:0\4\4a\0030\4\4\3"},
      {"<field type='ATTACH'><attachValue "
       "locType='2'><buffer><![CDATA[YQ==]]></buffer><buffer><![CDATA[Yg==]]></buffer>"
       "</attachValue></field>",
       "0=attach:(null),0,0,buffer:a"},
      {"<field type='ATTACH'><attachValue fileName='&#xF8E0;' "
       "locType='1'><fileName>../a</fileName></attachValue></field>",
       "0=attach:\1,0,0,file:../a"},
  };
  for (const auto& [fields, expected] : cases) {
    CallArguments pulled;
    Status status;
    EXPECT_EQ(PullText(kCreate, CallDocument(kCreate, fields + kId), pulled, status), 0U) << fields;
    EXPECT_EQ(Describe(pulled.values), expected) << fields;
  }
}

TEST(EntryPull, RefusesATextThatHoldsAnElementRatherThanLoseIt) {
  // Joining just the direct text would give ac and drop HIDDEN without a word, hence the refusal.
  const std::string hidden = "a<b>HIDDEN</b>c";
  const std::string blob = kId + "<getEntryBlobRequest/>";
  // Leaves value, right and relationalOperation open; the rows that use it put the operand's value
  // behind it and close all three.
  const std::string value = "<relationalOperation><operation>equal</operation><left/><right><value>";
  const struct {
    const CallUnderTest& call;
    std::string parts;
    std::string element;
  } cases[] = {
      {kCreate, "<field type='CHAR'><value>" + hidden + "</value></field>" + kId, "value"},
      {kCreate, "<field type='DIARY'><diary><diaryContent>" + hidden + "</diaryContent></diary></field>" + kId,
       "diaryContent"},
      {kCreate, kField + "<entryId>" + hidden + "</entryId>", "entryId"},
      {kGetBlob, blob + "<attachValue locType='1'><fileName><![CDATA[a]]><b/></fileName></attachValue>", "fileName"},
      {kGetBlob, blob + "<attachValue locType='2'><buffer><![CDATA[YQ==]]><b/></buffer></attachValue>", "buffer"},
      {kGetList,
       "<zqQualifierStruct>" + value + "<characterValue>" + hidden +
           "</characterValue></value></right></relationalOperation></zqQualifierStruct><entryFieldIdList/>",
       "characterValue"},
      {kGetList,
       "<zqQualifierStruct>" + value + "<integerValue>1<b>2</b></integerValue>" +
           "</value></right></relationalOperation></zqQualifierStruct><entryFieldIdList/>",
       "integerValue"},
  };
  for (const auto& c : cases) {
    CallArguments pulled;
    Status status;
    EXPECT_EQ(PullText(c.call, CallDocument(c.call, c.parts), pulled, status), 2U) << c.parts;
    EXPECT_EQ(Describe(status), "2/8941 Element " + c.element + " holds the element b.") << c.parts;
  }
}

TEST(EntryPull, StaysInsideTheFirstCallHoweverDeepItsPartsLie) {
  // A search that called itself for each level would need 100,000 nested calls to reach this id.
  const std::string deepId = Repeat("<a>", 100'000) + kId + Repeat("</a>", 100'000);
  // Stands both before the first call and inside the second one. If either were searched, id B or
  // field 2 would show in the description.
  const std::string other = "<field id='2'/><entryId>B</entryId>";
  CallArguments pulled;
  Status status;
  EXPECT_EQ(
      PullText(kCreate,
               "<root>" + other + CallDocument(kCreate, kField + deepId) + CallDocument(kCreate, other) + "</root>",
               pulled, status),
      0U);
  EXPECT_EQ(Describe(pulled), "new A; values 1=int:1");
}

TEST(EntryPull, AbsentNumbersKeepTheCallersValueOrBecomeZero) {
  struct Case {
    const CallUnderTest& call;
    std::string document;
    // A pointer to a member lets one loop preset and check a different number for each row.
    uint32_t CallArguments::*number;
    uint32_t expected;
  };
  // Differs from the other expected values, 0 and 2, so a number that was left alone cannot be
  // mistaken for one that was stored.
  constexpr uint32_t kKept = 77;
  const std::string list = CallDocument(kGetList, "<getListEntryRequest/><getListEntryReply/>");
  // Whether an absent number is kept or cleared differs from one to the next, so each is pinned by
  // itself. With the same empty request and reply, maxRetrieve keeps 77 while chunkSize and
  // numMatches become 0; without the request, chunkSize keeps 77 too. A blob's fieldId is the
  // reverse: kept when the request lacks the attribute, 0 when the request is missing. A mergeType
  // is taken from the call's element before the request, and a second request is not consulted.
  const Case cases[] = {
      {kDelete, "<zqDeleteEntry/>", &CallArguments::docVersion, kKept},
      {kDelete, ReadData(kDelete.sampleFile), &CallArguments::option, kKept},
      {kSet, CallDocument(kSet, "<entry> </entry>" + kSetNumbers), &CallArguments::option, 0},
      {kMerge, "<zqMergeEntry><mergeEntryRequest/><mergeEntryRequest mergeType='1'/></zqMergeEntry>",
       &CallArguments::mergeType, kKept},
      {kMerge, "<zqMergeEntry mergeType='2'><mergeEntryRequest mergeType='1'/></zqMergeEntry>",
       &CallArguments::mergeType, 2},
      {kGetBlob, CallDocument(kGetBlob, kId + "<getEntryBlobRequest/>"), &CallArguments::fieldId, kKept},
      {kGetBlob, CallDocument(kGetBlob, kId), &CallArguments::fieldId, 0},
      {kGetList, list, &CallArguments::maxRetrieve, kKept},
      {kGetList, list, &CallArguments::chunkSize, 0},
      {kGetList, list, &CallArguments::numMatches, 0},
      {kGetList, "<zqGetListEntry/>", &CallArguments::chunkSize, kKept},
  };
  for (const Case& c : cases) {
    CallArguments pulled;
    Status status;
    pulled.*c.number = kKept;
    // The result is not checked, because some of these documents lack a part that their call
    // requires, such as the qualifier in the list rows. The numbers must come out as expected in
    // spite of that failure.
    PullText(c.call, c.document, pulled, status);
    EXPECT_EQ(pulled.*c.number, c.expected) << c.document;
  }
}

// Calls an export with a null pointer for each of its outputs.
template <class... Outputs>
uint32_t PullNothing(uint32_t (&pull)(const ZQXMLInputDoc*, Outputs...), const ZQXMLInputDoc& in,
                     ZQStatusList* status) {
  // Outputs is deduced from the export's signature, and Outputs{} makes a null pointer of each
  // type, so a new parameter needs no change here.
  std::tuple<const ZQXMLInputDoc*, Outputs...> arguments{&in, Outputs{}...};
  // Looked up by type, which compiles only while the export has exactly one ZQStatusList*
  // parameter.
  std::get<ZQStatusList*>(arguments) = status;
  return std::apply(pull, arguments);
}

TEST(EntryPull, SkipsEveryNullOutputWithItsChecks) {
  std::string text = "<root>";
  for (const CallUnderTest* call : AllEntryCalls()) {
    // Puts all the calls under one root, each with an empty request and reply. Required parts are
    // missing throughout, which must not matter when the outputs they would fill are null.
    text += CallDocument(*call, "<getListEntryRequest/><getListEntryReply/>");
  }
  // Appending yields text itself and not a temporary, so the characters outlive the input that
  // refers to them.
  const ZQXMLInputDoc in = MemoryInput(text += "</root>");
  const auto expectSuccess = [&](auto&... pulls) {
    Status status;
    // A braced list is evaluated from left to right, so status.Number() is read right after its
    // own pull and before the next one. A nonzero result counts as 1, otherwise the status number
    // counts, so a warning fails the test too.
    for (const uint32_t trouble : {(PullNothing(pulls, in, status) != 0 ? 1 : status.Number())...})
      EXPECT_EQ(trouble, 0U);
  };
  // The exports are named one by one because the pull pointer of a CallUnderTest takes a
  // CallArguments and so cannot pass null outputs.
  expectSuccess(PullCreateEntryFromXML, PullSetEntryFromXML, PullGetEntryFromXML, PullDeleteEntryFromXML,
                PullMergeEntryFromXML, PullGetEntryBlobFromXML, PullGetListEntryFromXML,
                PullGetListEntryWithFieldsFromXML, PullGetMultipleEntriesFromXML);
}

}  // namespace
}  // namespace zqxml::test
