/*
 * Sends documents through Pull and then Push and expects the same text back, or a clean failure.
 * The samples are read through the file input first, to check the structures in between, and then
 * through RoundTrip from memory. Further tests cover long texts, another code set and failing
 * allocations.
 */
#include <set>

#include <gmock/gmock.h>

#include "entry/describe.h"
#include "support/documents.h"
#include "support/failures.h"
#include "support/surroundings.h"

namespace zqxml::test {
namespace {

TEST(EntryRoundTrip, EachSampleGivesItsStructuresAndComesBackByteForByte) {
  const std::pair<const CallUnderTest&, std::string> cases[] = {
      {kCreate,
       "new 000000000000123; values 1=int:-7 2=real:2.500000 3=char:a < b\1 é 4=diary:10\4ann\4Opened\00320\4bob\4\3 "
       "5=type6:3 6=type7:4294967295 7=decimal:12.50 8=attach:report.txt,100,60,0 9=type13:2451545 10=type14:3600 "
       "4294967295=type40:4294967294"},
      {kSet, "id (A1,B2); values 8=char: 9=diary:; time 1700000000; option 4"},
      {kGet, "id (A1,B2); fieldIds 1 536870913 4294967295; values 536870913=real:0.123457"},
      {kDelete, "id (A1)"},
      {kMerge, "new A1; values 7=type6:0; merge 3"},
      {kGetBlob, "id (A1); location buffer:Fifty-eight bytes take up two lines when they are encoded.; field 180"},
      {kGetList,
       "columns 1/15' | ' 8/40'\t'; sort 3/2; entries (A1,B2)Printer on fire (); chunk 10; max 100; matches 57"},
      {kGetListWithFields,
       "columns 8/20''; sort 8/1; entries (A1,B2)8=char:Printer on fire (A3); max 4294967295; matches 2"},
      {kGetMultiple, "ids (A1,B2) (A3); fieldIds 8; lists [8=char:Printer on fire] []"},
  };
  for (const auto& [call, expected] : cases) {
    SCOPED_TRACE(call.element);
    const std::string path = DataPath(call.sampleFile);
    // The input keeps a pointer into path, so path must live until the pull is done.
    const ZQXMLInputDoc in = {.docType = ZQ_DOC_FILE, .fileName = path.c_str()};
    CallArguments pulled;
    Status status;
    EXPECT_EQ(call.pull(&in, pulled, status), 0U);
    EXPECT_EQ(Describe(status), "");
    EXPECT_EQ(Describe(pulled), expected);
    // Compared separately because Describe omits the version.
    EXPECT_EQ(pulled.docVersion, 6U);

    const std::string sample = ReadFile(path);
    MemoryOutput out;
    // The structures were checked above because equal text alone could hide a mistake that Pull
    // makes and Push undoes.
    EXPECT_EQ(RoundTrip(call, sample.c_str(), out, status), 0U);
    EXPECT_EQ(Describe(status), "");
    EXPECT_EQ(out.Text(), sample);
  }
}

TEST(EntryRoundTrip, TextsAreNeverCutToTheSizeOfABuffer) {
  // Each text is far longer than a single item may be: 41 ids of at most 15 bytes make 641
  // characters, 101 field ids make 1001, and the number and the file name have 400 each.
  const std::string parts[] = {
      "<entryId>" + Repeat("123456789012345|", 40) + "1</entryId>",
      "<fieldIds>" + Repeat("536870913 ", 100) + "1</fieldIds>",
      R"(<field id="1" type="DECIMAL"><value>)" + Repeat("9", 400) + "</value></field>",
      R"(<field id="2" type="ATTACH"><attachValue compSize="0" fileName=")" + Repeat("n", 400) +
          R"(" origSize="0"/></field>)",
  };
  MemoryOutput out;
  Status status;
  ASSERT_EQ(RoundTrip(kGet, CallDocument(kGet, parts[0] + parts[1] + parts[2] + parts[3]).c_str(), out, status), 0U);
  EXPECT_EQ(Inside("getEntryRequest", out.Text()), parts[0] + parts[1]);
  // The reply wraps the fields in further markup, so they are looked for as a part of it.
  EXPECT_THAT(Inside("getEntryReply", out.Text()), testing::HasSubstr(parts[2] + parts[3]));
}

TEST(EntryRoundTrip, WholeDocumentDeclaresTheCodeSetThatItsLimitsAreCountedIn) {
  // The locale belongs to the whole process, so the body runs in a child and leaves the other
  // tests alone.
  if (!InChildProcess({kLatin1Locale})) return;
  // In Latin-1 this is 254 bytes, the longest form allowed. Counted in UTF-8 it would be 508 and
  // be refused when it is pulled.
  const std::string form = Repeat("\xE9", 254);
  MemoryOutput out;
  Status status;
  ASSERT_EQ(PushDeleteEntryToXML(out, 1, form.c_str(), nullptr, 0, nullptr, nullptr, status), 0U);
  const std::string text = out.Text();
  EXPECT_TRUE(text.ends_with("</zqDeleteEntry>\n</root>\n"));

  const ZQXMLInputDoc in = MemoryInput(text);
  char pulled[ZQ_NAME_SIZE];
  ASSERT_EQ(PullDeleteEntryFromXML(&in, pulled, nullptr, nullptr, nullptr, status), 0U);
  EXPECT_EQ(pulled, form);

  // This character does not exist in Latin-1, so the id cannot be converted and the trip must fail
  // rather than substitute something.
  EXPECT_EQ(RoundTrip(kDelete, CallDocument(kDelete, "<entryId>&#x4E2D;</entryId>").c_str(), out, status), 2U);
  EXPECT_EQ(status.Number(), ZQ_MSG_XML_FAILURE);
}

TEST(EntryRoundTrip, LackOfMemoryIsNeverSuccessNorTheFaultOfTheDocument) {
  std::set<std::string> reports;
  for (const CallUnderTest* call : AllEntryCalls()) {
    const std::string sample = ReadData(call->sampleFile);
    FailEachAllocation([&](FailingAllocation& failure) {
      MemoryOutput out;
      Status status;
      const uint32_t result = failure.During([&] { return RoundTrip(*call, sample.c_str(), out, status); });
      // No run may deliver a shortened text: the output is either the complete sample or empty.
      EXPECT_EQ(out.Text(), result == 0 ? sample : "");
      if (result != 0) reports.insert(Describe(status));
    });
  }
  // The set holds each distinct report once. None has number 8941, with which a faulty document is
  // reported, so lack of memory is never blamed on the input.
  EXPECT_EQ(reports,
            (std::set<std::string>{"2/154", "2/300", "2/300 Could not load the attached data into XML document."}));
}

}  // namespace
}  // namespace zqxml::test
