/*
 * Checks the exported writing functions as a caller uses them: the exact text they deliver, the
 * version they state, the file they append to and what they leave untouched when they fail. Parts
 * go in as pointers, where null means absent, and results come back as a return code, a status
 * list and the output document. Pool and SetPool wrap one small export, so that a test varies only
 * the document mode, the version or a faulty text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/documents.h"
#include "support/status.h"
#include "writer/written.h"
#include "zqxml/writing.h"

namespace zqxml::test {
namespace {

using testing::HasSubstr;

// The spaces after the declaration are part of the output, and comparisons with this text are
// exact.
const std::string kHeader = R"(<?xml version="1.0" encoding="UTF-8"?>)" + Repeat(" ", 29) + "\n<root>\n";
const std::string kNamespaces =
    R"(xmlns="urn:tamrix:schemas:zqs" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
    R"(xsi:schemaLocation="urn:tamrix:schemas:zqs zqs.xsd")";

// A Status passed as the status argument is emptied before the call, while a pointer to its List()
// keeps the earlier entries.
uint32_t SetPool(ZQXMLOutputDoc* out, uint8_t wholeDocument, const uint32_t* version, ZQStatusList* status,
                 const char* changeHistory = nullptr, const char* name = "Pool") {
  const uint32_t interval = 30;
  return SetDSOPoolToXML(out, wholeDocument, name, nullptr, nullptr, nullptr, nullptr, nullptr, &interval, nullptr,
                         nullptr, nullptr, nullptr, changeHistory, nullptr, version, status);
}

std::string Pool(uint8_t wholeDocument, const uint32_t* version = nullptr) {
  MemoryOutput out;
  Status status;
  EXPECT_EQ(SetPool(out, wholeDocument, version, status), ZQ_STATUS_OK) << status.Describe();
  return out.Text();
}

TEST(WritingExports, WriteAFilterFromItsParts) {
  const uint32_t order = 500, executeOn = 4 | 2, enabled = 2, modified = 1700000000, options = 1, version = 12;
  char formNames[][ZQ_NAME_SIZE] = {"Ticket", "Task"};
  ZQNameList first = {1, formNames}, second = {1, formNames + 1};
  const ZQWorkflowConnectStruct connected = {1, &first}, added = {0, &second};
  ZQRelOpStruct comparison = {1, {.tag = 50, .fieldId = 7}, {.tag = 2, .value = {.dataType = 2, .integerValue = 10}}};
  const ZQQualifierStruct runIf = {.operation = 4, .relOp = &comparison};
  ZQFilterActionStruct log = {.action = 3, .logFileName = Borrow("a&b.log")};
  ZQFilterActionStruct skip = {.action = 8, .gotoAction = {3, 2}};
  const ZQFilterActionList ifActions = {1, &log}, elseActions = {1, &skip};
  ZQPropStruct property = {20, {.dataType = 4, .characterValue = Borrow("it's")}};
  const ZQPropList properties = {1, &property};

  MemoryOutput out;
  Status status;
  ASSERT_EQ(SetFilterToXML(out, 1, "Log", &order, &connected, &added, &executeOn, &enabled, &runIf, &ifActions,
                           &elseActions, "ann", "bob", &modified, "Two\nlines", "60\4cy\4New\3", &properties, &options,
                           "Recover", &version, status),
            ZQ_STATUS_OK);
  // Comparing the whole text also pins down the order of the elements, the indentation and the
  // escaping, as of the & in the log file's name.
  EXPECT_EQ(out.Text(), ReadData("writer/filter.xml"));
}

TEST(WritingExports, WrapTheObjectOnlyForExactlyOne) {
  // The object is indented as a child of the root even when it stands alone, so that header,
  // objects and end tag can be joined as plain text.
  const std::string object = "\t<distributedPool " + kNamespaces +
                             ">\n\t\t<distributedPoolName>Pool</distributedPoolName>\n"
                             "\t\t<pollingInterval>30</pollingInterval>\n\t</distributedPool>\n";
  EXPECT_EQ(Pool(0), object);
  // Any number but 1 counts as a request for the object alone, not just 0.
  EXPECT_EQ(Pool(2), object);
  EXPECT_EQ(Pool(1), kHeader + object + "</root>\n");
}

TEST(WritingExports, StateAnyVersionAndMigrateToOldOnes) {
  // The polling interval appears from version 11 on. All bits set is stated as -1 yet keeps the
  // interval, so it must not be treated as lower than 11.
  const std::tuple<uint32_t, std::string, bool> cases[] = {
      {0xFFFFFFFF, "-1", true}, {13, "13", true}, {11, "11", true}, {10, "10", false}, {0, "0", false}};
  for (const auto& [version, stated, hasPolling] : cases) {
    const std::string text = Pool(1, &version);
    EXPECT_EQ(text, kHeader + Pool(0, &version) + "</root>\n");
    EXPECT_THAT(text, HasSubstr("zqDocVersion=\"" + stated + '"'));
    EXPECT_EQ(text.find("pollingInterval") != std::string::npos, hasPolling) << version;
  }
}

TEST(WritingExports, AppendToAFileOnlyWhenTheySucceed) {
  const TemporaryDirectory directory;
  const std::string path = directory / "pools.xml";
  ZQXMLOutputDoc file = {.docType = ZQ_DOC_FILE, .fileName = path.c_str()};
  Status status;

  EXPECT_EQ(SetPool(&file, 0, nullptr, status), ZQ_STATUS_OK);
  // The history entry lacks its second separator. The call asks for a whole document, so a header
  // written before the failure would show in the file.
  EXPECT_EQ(SetPool(&file, 1, nullptr, status, "1\4cut short"), ZQ_STATUS_ERROR);
  EXPECT_EQ(status.Number(), ZQ_MSG_BAD_DIARY);
  EXPECT_EQ(status.AppendedText(), "");
  // The byte FF cannot occur in UTF-8. The list is passed as it stands here, and the new error
  // goes in front of the old one, where Number() finds it.
  EXPECT_EQ(SetPool(&file, 1, nullptr, &status.List(), nullptr, "not UTF-8 \xFF"), ZQ_STATUS_ERROR);
  EXPECT_EQ(status.Number(), ZQ_MSG_XML_FAILURE);
  EXPECT_EQ(SetPool(&file, 0, nullptr, &status.List()), ZQ_STATUS_OK);

  // The two failures left one entry each; the last call succeeded and neither added nor removed
  // any.
  EXPECT_EQ(status.List().count, 2U);
  EXPECT_EQ(ReadFile(path), Pool(0) + Pool(0));
}

TEST(WritingExports, FillInAFieldsMissingPartsAndCutItsNames) {
  MemoryOutput out;
  Status status;
  // The same text serves as field name and as owner, so one call shows that both are cut.
  const auto setField = [&](const char* name, const ZQDataType* type) {
    return SetFieldToXML(out, 0, name, nullptr, nullptr, type, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, name, nullptr, nullptr, nullptr, nullptr, nullptr, status);
  };
  const ZQDataType type = ZQ_DATA_TYPE_DATE;
  // With the two bytes of é the name has 255 bytes, more than is kept. The cut must remove the
  // whole character, as half of one would be invalid UTF-8.
  const std::string kept = Repeat("n", 253);

  ASSERT_EQ(setField((kept + "\u00E9").c_str(), &type), ZQ_STATUS_OK);
  // The null ID and the null date turn into 0 and the start of 1970, because a definition has
  // these elements in any case.
  EXPECT_EQ(Compact(out.Text()), "<field " + kNamespaces + R"(><definition xsi:type="date"><fieldName>)" + kept +
                                     "</fieldName><fieldID>0</fieldID><owner>" + kept +
                                     "</owner><modifiedDate>1970-01-01T00:00:00Z</modifiedDate></definition></field>");

  // A missing data type has no such default: the call fails and delivers nothing.
  EXPECT_EQ(setField(nullptr, nullptr), ZQ_STATUS_ERROR);
  EXPECT_EQ(status.Number(), ZQ_MSG_BAD_DATA_TYPE);
  EXPECT_FALSE(out.WasDelivered());
}

}  // namespace
}  // namespace zqxml::test
