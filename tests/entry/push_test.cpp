/*
 * Calls the Push exports with structures built in place and compares the XML they write, character
 * by character. A MemoryOutput receives the document, and Inside cuts out the element of interest.
 * PushCreate carries the tests of single field values, while the others call an export directly to
 * reach its further arguments. Where a push must fail, the tests also check that no document was
 * delivered.
 */
#include <vector>

#include <gtest/gtest.h>

#include "entry/describe.h"
#include "support/documents.h"
#include "support/failures.h"

namespace zqxml::test {
namespace {

// Push only reads, although the structures' pointers are not const.
ZQFieldValue TextField(uint32_t fieldId, ZQDataType dataType, const char* text) {
  // The field borrows the text, so the text must outlive it.
  return {fieldId, {.dataType = dataType, .characterValue = const_cast<char*>(text)}};
}

// The list points into the vector's storage: the vector must stay alive and must not grow while
// the list is in use. Taking a non-const reference keeps temporaries out.
ZQFieldValueList ListOf(std::vector<ZQFieldValue>& fields) {
  return {static_cast<uint32_t>(fields.size()), fields.data()};
}

uint32_t PushCreate(std::vector<ZQFieldValue>& fields, MemoryOutput& out, Status& status) {
  const ZQFieldValueList list = ListOf(fields);
  return PushCreateEntryToXML(out, 0, "F", &list, nullptr, nullptr, nullptr, status);
}

TEST(EntryPush, WithoutArgumentsOnlyTheFixedPartsAreWritten) {
  MemoryOutput out;
  Status status;
  // The push is an argument of this lambda, so it has run before the body reads out.Text(). All
  // the calls share one output, and each must replace the text of the one before.
  const auto expect = [&](uint32_t result, const CallUnderTest& call, const std::string& parts) {
    EXPECT_EQ(result, 0U);
    EXPECT_EQ(Inside(call.element, out.Text()), parts);
  };
  // Converts to whichever pointer type a parameter has, which keeps the long argument lists
  // readable.
  constexpr std::nullptr_t _ = nullptr;
  expect(PushCreateEntryToXML(out, 0, _, _, _, _, _, status), kCreate,
         "<createEntryRequest/><createEntryReply><entryId></entryId></createEntryReply>");
  expect(PushSetEntryToXML(out, 0, _, _, _, 0, 0, _, _, status), kSet,
         "<setEntryRequest><entry/><entryGetTime>0</entryGetTime><entryOption>0</entryOption></setEntryRequest>"
         "<setEntryReply>Success</setEntryReply>");
  expect(PushGetEntryToXML(out, 0, _, _, _, _, _, _, status), kGet,
         "<getEntryRequest/><getEntryReply><entry/></getEntryReply>");
  expect(PushDeleteEntryToXML(out, 0, _, _, 1, _, _, status), kDelete,
         "<deleteEntryRequest/><deleteEntryReply>Success</deleteEntryReply>");
  expect(PushMergeEntryToXML(out, 0, _, _, 0, _, _, _, status), kMerge,
         R"(<mergeEntryRequest mergeType="0"/><mergeEntryRequest><entryId></entryId>Success</mergeEntryRequest>)");
  expect(PushGetEntryBlobToXML(out, 0, _, _, 0, _, _, _, status), kGetBlob,
         R"(<getEntryBlobRequest fieldId="0"/><getEntryBlobReply fieldId="0"/>)");
  expect(PushGetListEntryToXML(out, 0, _, _, _, _, 0, 0, _, 0, _, _, status), kGetList,
         R"(<getListEntryRequest chunkSize="0" maxRetrival="0"/><getListEntryReply numMatches="0"/>)");
  expect(
      PushGetListEntryWithFieldsToXML(out, 0, _, _, _, _, 0, 0, _, 0, _, _, status), kGetListWithFields,
      R"(<getListEntryWithFieldsRequest chunkSize="0" maxRetrival="0"/><getListEntryWithFieldsReply numMatches="0"/>)");
  expect(PushGetMultipleEntriesToXML(out, 0, _, _, _, _, _, _, _, status), kGetMultiple,
         "<getMultipleEntriesRequest/><getMultipleEntriesReply/>");

  // Empty lists are as good as none.
  const CallArguments empty;
  // A list that exists but has no entries, as opposed to a null pointer. The same holds for the
  // lists in empty, and the text must equal the one for null arguments.
  const ZQStatusList noMessages{};
  expect(kGet.push(out, empty, &noMessages, status), kGet, "<getEntryRequest/><getEntryReply><entry/></getEntryReply>");
}

TEST(EntryPush, WritesAStatusHistoryItemByItemAndAbsentContentAsEmpty) {
  // The history starts with \3, so its first item is empty and comes out with date 0 and no user.
  // The second has date 10 and a user of 128 times é, 256 bytes, which is cut to 254 bytes, that
  // is 127 whole characters. \003 is spelled with three digits because \310 would be a single
  // character.
  const std::string history = "\00310\4" + Repeat("é", 128) + "\3";
  // A decimal without text still gets a value element, whereas an attachment without a structure
  // leaves the field empty.
  std::vector<ZQFieldValue> fields = {TextField(15, ZQ_DATA_TYPE_CHARACTER, history.c_str()),
                                      TextField(1, ZQ_DATA_TYPE_DECIMAL, nullptr),
                                      {2, {.dataType = ZQ_DATA_TYPE_ATTACHMENT, .attachmentValue = nullptr}}};
  MemoryOutput out;
  Status status;
  EXPECT_EQ(PushCreate(fields, out, status), 0U);
  EXPECT_EQ(Inside("createEntryRequest", out.Text()),
            R"(<field id="15" type="CHAR"><statusHistory><date>0</date><user></user></statusHistory>)"
            "<statusHistory><date>10</date><user>" +
                Repeat("é", 127) +
                "</user></statusHistory></field>"
                R"(<field id="1" type="DECIMAL"><value></value></field><field id="2" type="ATTACH"/>)");
}

TEST(EntryPush, DeliversNothingForAValueThatItWouldGarble) {
  // The history lacks its closing \3, the diary item has a date and a user but no second \4 with a
  // text, and the byte FF cannot occur in UTF-8.
  const std::pair<ZQFieldValue, uint32_t> cases[] = {
      {TextField(15, ZQ_DATA_TYPE_CHARACTER, "10\4ann"), ZQ_MSG_BAD_STATUS_HISTORY},
      {TextField(4, ZQ_DATA_TYPE_DIARY, "10\4ann\3"), ZQ_MSG_BAD_DIARY},
      {TextField(8, ZQ_DATA_TYPE_CHARACTER, "\xFF"), ZQ_MSG_XML_FAILURE},
  };
  for (const auto& [field, number] : cases) {
    std::vector<ZQFieldValue> fields = {field};
    MemoryOutput out;
    Status status;
    EXPECT_EQ(PushCreate(fields, out, status), 2U);
    EXPECT_EQ(status.Number(), number);
    // The fault is met while the document is being built, so what was written up to then must not
    // reach the output.
    EXPECT_FALSE(out.WasDelivered());
  }
}

TEST(EntryPush, WarnsOnceOfTheValuesThatItLeavesOut) {
  std::vector<ZQFieldValue> fields = {{1, {.dataType = ZQ_DATA_TYPE_NULL}},
                                      {2, {.dataType = ZQ_DATA_TYPE_KEYWORD}},
                                      {3, {.dataType = ZQ_DATA_TYPE_CURRENCY}},
                                      TextField(4, ZQ_DATA_TYPE_DIARY, "1\4a\4b\3")};
  MemoryOutput out;
  Status status;
  EXPECT_EQ(PushCreate(fields, out, status), 0U);
  // The text of the warning is the id of the first field left out that matters. Field 3 is left
  // out as well but adds no second entry, and the null value of field 1 is passed over in a create
  // request.
  EXPECT_EQ(Describe(status), "1/8959 2");
  EXPECT_EQ(
      Inside("createEntryRequest", out.Text()),
      R"(<field id="4" type="DIARY"><diary><date>1</date><user>a</user><diaryContent>b</diaryContent></diary></field>)");

  // Only a set request loses something with a null value. Nor may the warning be lost for lack of memory.
  const ZQFieldValueList list = ListOf(fields);
  // Runs the push again and again, with another allocation failing each time. The output and the
  // status are shared by the runs, so each must describe the latest push and not an earlier
  // success.
  FailEachAllocation([&](FailingAllocation& failure) {
    const uint32_t result =
        failure.During([&] { return PushSetEntryToXML(out, 0, "F", nullptr, &list, 0, 0, nullptr, nullptr, status); });
    // Holds in both directions: a failed allocation must not end in success, and without one the
    // push must not fail.
    EXPECT_EQ(result == 0, !failure.Happened());
    EXPECT_EQ(out.WasDelivered(), result == 0);
  });
  // In a set request the null value counts, so field 1 is now the first one left out. The status
  // is that of the last run.
  EXPECT_EQ(Describe(status), "1/8959 1");
}

TEST(EntryPush, TouchesOnlyWhatABlobLocationHolds) {
  // An array, because fileName points to char that is not const and a literal would not convert to
  // it.
  char name[] = "a.txt";
  // Type 7 is neither a file nor a buffer: its number is written with an empty fileName, and the
  // buffer's size is not mistaken for a name. In the last row the size says 5 but the pointer is
  // null, so no byte may be read and origSize becomes 0.
  const std::pair<ZQAttachLocation, std::string> cases[] = {
      {{.locType = ZQ_LOCATION_FILE, .fileName = name},
       R"(<attachValue locType="1"><fileName>a.txt</fileName></attachValue>)"},
      {{.locType = 7, .buffer = {5, nullptr}}, R"(<attachValue locType="7"><fileName></fileName></attachValue>)"},
      {{.locType = ZQ_LOCATION_BUFFER, .buffer = {5, nullptr}},
       R"(<attachValue locType="2" origSize="0"><buffer><![CDATA[]]></buffer></attachValue>)"},
  };
  for (const auto& [location, expected] : cases) {
    MemoryOutput out;
    Status status;
    EXPECT_EQ(PushGetEntryBlobToXML(out, 0, "F", nullptr, 1, &location, nullptr, nullptr, status), 0U);
    EXPECT_EQ(Inside("getEntryBlobReply", out.Text()), expected);
  }
}

TEST(EntryPush, GetMultipleRepliesWithTheEntriesThatExistAndReadsPastNoList) {
  char ids[][ZQ_ENTRY_ID_SIZE] = {"A", "B"};
  ZQEntryIdList idLists[] = {{1, &ids[0]}, {}, {1, &ids[1]}};
  ZQFieldValue field = TextField(8, ZQ_DATA_TYPE_CHARACTER, "x");
  ZQFieldValueList valueLists[] = {{}, {1, &field}};
  uint8_t flags[] = {0, 1, 1, 1};
  // The three lists differ in length on purpose: 3 id lists, 2 value lists and 4 flags. The flags
  // decide how many entries there are, and a shorter list must not be read past its end.
  const ZQEntryIdListList entryIds = {3, idLists};
  const ZQFieldValueListList values = {2, valueLists};
  const ZQBooleanList exist = {4, flags};
  MemoryOutput out;
  Status status;
  EXPECT_EQ(PushGetMultipleEntriesToXML(out, 0, "F", &entryIds, nullptr, &exist, &values, nullptr, nullptr, status),
            0U);
  // The middle id list is empty and leaves no element behind in the request.
  EXPECT_EQ(Inside("getMultipleEntriesRequest", out.Text()), "<entryId>A</entryId><entryId>B</entryId>");
  // Entry 0 is skipped because its flag is 0. Entry 1 has an empty id list and the values of
  // valueLists[1], entry 2 has id B but no value list any more, and entry 3 has neither, so it is
  // written with an empty id.
  EXPECT_EQ(Inside("getMultipleEntriesReply", out.Text()),
            R"(<entry id=""><field id="8" type="CHAR"><value>x</value></field></entry><entry id="B"/><entry id=""/>)");
}

}  // namespace
}  // namespace zqxml::test
