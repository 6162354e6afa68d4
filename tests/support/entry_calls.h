// The nine entry calls behind one interface, for tests that run over all of them. It uses only the public API, and
// allocates nothing itself.
#pragma once

#include <cstdint>
#include <span>

#include "zqxml/entry_calls.h"

namespace zqxml::test {

// The arguments of all the calls together; each call uses its own. Frees what Pull stored.
struct CallArguments {
  CallArguments() = default;
  CallArguments(const CallArguments&) = delete;
  CallArguments& operator=(const CallArguments&) = delete;
  ~CallArguments();

  char formName[ZQ_NAME_SIZE] = "";
  char newEntryId[ZQ_ENTRY_ID_SIZE] = "";
  ZQEntryIdList entryId{};
  ZQEntryIdListList entryIds{};
  ZQInternalIDList fieldIds{};
  ZQFieldValueList values{};
  ZQFieldValueListList valueLists{};
  ZQAttachLocation location{};
  ZQQualifierStruct qualifier{};
  ZQEntryListFieldList listFields{};
  ZQSortList sortList{};
  ZQEntryListList entries{};
  ZQEntryListFieldValueList entriesWithFields{};
  uint32_t getTime = 0;
  uint32_t option = 0;
  uint32_t mergeType = 0;
  uint32_t fieldId = 0;
  uint32_t chunkSize = 0;
  uint32_t maxRetrieve = 0;
  uint32_t numMatches = 0;
  uint32_t docVersion = 0;
};

struct CallUnderTest {
  const char* element;
  const char* sampleFile;  // Under tests/data; RoundTrip gives back exactly its text.

  // Asks for every output.
  uint32_t (*pull)(const ZQXMLInputDoc* in, CallArguments& a, ZQStatusList* status);

  // Writes a fragment. Get multiple takes every value list for an entry that exists.
  uint32_t (*push)(ZQXMLOutputDoc* out, const CallArguments& a, const ZQStatusList* reply, ZQStatusList* status);
};

extern const CallUnderTest kCreate, kSet, kGet, kDelete, kMerge, kGetBlob, kGetList, kGetListWithFields, kGetMultiple;

std::span<const CallUnderTest* const> AllEntryCalls();

// Pulls the document, pushes the result with one warning as the server's reply, and frees what was pulled. Returns
// the result of Pull if that fails, else of Push, with that call's entries in the status list.
uint32_t RoundTrip(const CallUnderTest& call, const char* document, ZQXMLOutputDoc* out, ZQStatusList* status);

}  // namespace zqxml::test
