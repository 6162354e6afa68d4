// The calls that work on one entry. Any pointer may be null: a writer then leaves the part out or empty, and a reader
// neither reads it nor minds its absence. Structures to be read into are all zero.
#pragma once

#include <cstdint>

#include "entry/call_reader.h"
#include "entry/call_writer.h"
#include "zqxml/entries.h"
#include "zqxml/lists.h"

namespace zqxml {

void WriteCreateEntryBody(CallWriter& call, const ZQFieldValueList* fields, const char* entryId,
                          const ZQStatusList* replyStatus);
void ReadCreateEntryDocument(CallReader& call, ZQFieldValueList* fields, char* entryId);

void WriteSetEntryBody(CallWriter& call, const ZQEntryIdList* entryId, const ZQFieldValueList* fields, uint32_t getTime,
                       uint32_t option, const ZQStatusList* replyStatus);
void ReadSetEntryDocument(CallReader& call, ZQEntryIdList* entryId, ZQFieldValueList* fields, uint32_t* getTime,
                          uint32_t* option);

void WriteGetEntryBody(CallWriter& call, const ZQEntryIdList* entryId, const ZQInternalIDList* fieldIds,
                       const ZQFieldValueList* values, const ZQStatusList* replyStatus);
void ReadGetEntryDocument(CallReader& call, ZQEntryIdList* entryId, ZQInternalIDList* fieldIds,
                          ZQFieldValueList* values);

void WriteDeleteEntryBody(CallWriter& call, const ZQEntryIdList* entryId, const ZQStatusList* replyStatus);
void ReadDeleteEntryDocument(CallReader& call, ZQEntryIdList* entryId);

void WriteMergeEntryBody(CallWriter& call, const ZQFieldValueList* fields, uint32_t mergeType, const char* entryId,
                         const ZQStatusList* replyStatus);
void ReadMergeEntryDocument(CallReader& call, ZQFieldValueList* fields, uint32_t* mergeType, char* entryId);

void WriteGetEntryBlobBody(CallWriter& call, const ZQEntryIdList* entryId, uint32_t fieldId,
                           const ZQAttachLocation* location, const ZQStatusList* replyStatus);
void ReadGetEntryBlobDocument(CallReader& call, ZQEntryIdList* entryId, uint32_t* fieldId, ZQAttachLocation* location);

}  // namespace zqxml
