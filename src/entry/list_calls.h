// The calls that return several entries. Null pointers and the structures to be read into are as in single_calls.h.
#pragma once

#include <cstdint>

#include "entry/call_reader.h"
#include "entry/call_writer.h"
#include "zqxml/entries.h"
#include "zqxml/lists.h"
#include "zqxml/qualifications.h"

namespace zqxml {

// All that get list and get list with fields carry besides their entries.
struct ListInputs {
  const ZQQualifierStruct* qualifier;
  const ZQEntryListFieldList* listFields;
  const ZQSortList* sortList;
  uint32_t chunkSize;
  uint32_t maxRetrieve;
  uint32_t numMatches;
};

struct ListOutputs {
  ZQQualifierStruct* qualifier;
  ZQEntryListFieldList* listFields;
  ZQSortList* sortList;
  uint32_t* chunkSize;
  uint32_t* maxRetrieve;
  uint32_t* numMatches;
};

void WriteGetListEntryBody(CallWriter& call, const ListInputs& search, const ZQEntryListList* entries,
                           const ZQStatusList* replyStatus);
void ReadGetListEntryDocument(CallReader& call, const ListOutputs& search, ZQEntryListList* entries);

void WriteGetListEntryWithFieldsBody(CallWriter& call, const ListInputs& search,
                                     const ZQEntryListFieldValueList* entries, const ZQStatusList* replyStatus);
void ReadGetListEntryWithFieldsDocument(CallReader& call, const ListOutputs& search,
                                        ZQEntryListFieldValueList* entries);

void WriteGetMultipleEntriesBody(CallWriter& call, const ZQEntryIdListList* entryIds, const ZQInternalIDList* fieldIds,
                                 const ZQBooleanList* existFlags, const ZQFieldValueListList* values,
                                 const ZQStatusList* replyStatus);
void ReadGetMultipleEntriesDocument(CallReader& call, ZQEntryIdListList* entryIds, ZQInternalIDList* fieldIds,
                                    ZQFieldValueListList* values);

}  // namespace zqxml
