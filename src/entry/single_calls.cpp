#include "entry/single_calls.h"

#include "entry/attachments.h"
#include "entry/field_reader.h"
#include "entry/ids.h"
#include "structs/owned.h"

namespace zqxml {
namespace {

constexpr std::string_view kGetEntryIdMissingText = "Element entryId is missing for this GetEntry Document.";

void WriteStatusAndOutcome(Element reply, const ZQStatusList* replyStatus) {
  WriteStatusList(reply, replyStatus);
  reply.AppendText(IsSuccess(replyStatus) ? "Success" : "Failure");
}

void ReadAllFields(const CallReader& call, ZQFieldValueList* values) {
  if (values != nullptr) ReadFieldValueList(call.RequireAll(u"field", kImproperFieldsText), *values);
}

// Of several <entry> elements the last counts.
void ReadEntryToSet(const CallReader& call, ZQEntryIdList* entryId, ZQFieldValueList* fields) {
  if (entryId == nullptr && fields == nullptr) return;
  for (const DomElement* entry : call.RequireAll(u"entry", "Element entry is missing for this SetEntry Document.")) {
    if (entryId != nullptr) ReadIdAttribute(*entry, *entryId);
    if (fields == nullptr) continue;
    if (!entry->hasChildNodes()) Refuse(kImproperFieldsText);
    Release(*fields);
    ReadEntryValues(*entry, *fields);
  }
}

void ReadEntryGetTimeAndOption(const CallReader& call, uint32_t* getTime, uint32_t* option) {
  constexpr std::string_view kMissingText = "Elements entryGetTime or entryOption is missing in this XML document.";
  if (getTime != nullptr) *getTime = 0;
  if (option != nullptr) *option = 0;
  if (getTime != nullptr) *getTime = NumberText(call.RequireFirst(u"entryGetTime", kMissingText));
  if (option != nullptr) *option = NumberText(call.RequireFirst(u"entryOption", kMissingText));
}

// We write it on the request; some peers put it on the call.
void ReadMergeType(const CallReader& call, uint32_t& mergeType) {
  const DomElement* const holder = call.Root().hasAttribute(u"mergeType") ? &call.Root() : call.Request();
  if (holder != nullptr) ReadNumberIfGiven(*holder, u"mergeType", mergeType);
}

void ReadBlobFieldId(CallReader& call, uint32_t& fieldId) {
  if (const DomElement* request = call.Request()) {
    ReadNumberIfGiven(*request, u"fieldId", fieldId);
  } else {
    fieldId = 0;
    call.Report(ZQ_STATUS_ERROR, "Could not find the Field Id from the request Node.");
  }
}

}  // namespace

void WriteCreateEntryBody(CallWriter& call, const ZQFieldValueList* fields, const char* entryId,
                          const ZQStatusList* replyStatus) {
  call.Fields().WriteFieldValueList(call.Request(), fields);
  call.Reply().AddText("entryId", entryId);
  WriteStatusList(call.Reply(), replyStatus);
}

void ReadCreateEntryDocument(CallReader& call, ZQFieldValueList* fields, char* entryId) {
  ReadAllFields(call, fields);
  ReadSingleEntryId(call, "Element entryId is missing for this Create Document.", entryId);
}

void WriteSetEntryBody(CallWriter& call, const ZQEntryIdList* entryId, const ZQFieldValueList* fields, uint32_t getTime,
                       uint32_t option, const ZQStatusList* replyStatus) {
  const Element entry = call.Request().Add("entry");
  WriteIdAttribute(entry, entryId);
  call.Fields().WriteFieldValueList(entry, fields, FieldWriter::NullValue::ClearsField);
  call.Request().AddSigned("entryGetTime", getTime);
  call.Request().AddSigned("entryOption", option);
  WriteStatusList(call.Reply(), replyStatus);
  if (IsSuccess(replyStatus)) call.Reply().AppendText("Success");  // This reply has no word for a failure.
}

void ReadSetEntryDocument(CallReader& call, ZQEntryIdList* entryId, ZQFieldValueList* fields, uint32_t* getTime,
                          uint32_t* option) {
  ReadEntryToSet(call, entryId, fields);
  ReadEntryGetTimeAndOption(call, getTime, option);
}

void WriteGetEntryBody(CallWriter& call, const ZQEntryIdList* entryId, const ZQInternalIDList* fieldIds,
                       const ZQFieldValueList* values, const ZQStatusList* replyStatus) {
  WriteEntryId(call.Request(), entryId);
  WriteFieldIds(call.Request(), fieldIds);
  const Element entry = call.Reply().Add("entry");
  WriteIdAttribute(entry, entryId);
  call.Fields().WriteFieldValueList(entry, values);
  WriteStatusList(call.Reply(), replyStatus);
}

void ReadGetEntryDocument(CallReader& call, ZQEntryIdList* entryId, ZQInternalIDList* fieldIds,
                          ZQFieldValueList* values) {
  ReadEntryId(call, kGetEntryIdMissingText, entryId);
  ReadFieldIds(call, "Element fieldIds is missing for this GetEntry Document.", fieldIds);
  ReadAllFields(call, values);
}

void WriteDeleteEntryBody(CallWriter& call, const ZQEntryIdList* entryId, const ZQStatusList* replyStatus) {
  WriteEntryId(call.Request(), entryId);
  WriteStatusAndOutcome(call.Reply(), replyStatus);
}

void ReadDeleteEntryDocument(CallReader& call, ZQEntryIdList* entryId) {
  ReadEntryId(call, "Element entryId is missing for this SetEntry Document.", entryId);
}

void WriteMergeEntryBody(CallWriter& call, const ZQFieldValueList* fields, uint32_t mergeType, const char* entryId,
                         const ZQStatusList* replyStatus) {
  call.Request().SetAttribute("mergeType", FormatSigned(mergeType));
  call.Fields().WriteFieldValueList(call.Request(), fields);
  call.Reply().AddText("entryId", entryId);
  WriteStatusAndOutcome(call.Reply(), replyStatus);
}

void ReadMergeEntryDocument(CallReader& call, ZQFieldValueList* fields, uint32_t* mergeType, char* entryId) {
  if (mergeType != nullptr) ReadMergeType(call, *mergeType);
  ReadAllFields(call, fields);
  ReadSingleEntryId(call, "Element entryId is missing for this Merge Document.", entryId);
}

void WriteGetEntryBlobBody(CallWriter& call, const ZQEntryIdList* entryId, uint32_t fieldId,
                           const ZQAttachLocation* location, const ZQStatusList* replyStatus) {
  call.Request().SetAttribute("fieldId", FormatSigned(fieldId));
  WriteEntryId(call.Request(), entryId);
  call.Reply().SetAttribute("fieldId", FormatSigned(fieldId));
  WriteIdAttribute(call.Reply(), entryId);
  if (location != nullptr) WriteAttachValue(call.Reply(), *location);
  WriteStatusList(call.Reply(), replyStatus);
}

void ReadGetEntryBlobDocument(CallReader& call, ZQEntryIdList* entryId, uint32_t* fieldId, ZQAttachLocation* location) {
  ReadEntryId(call, kGetEntryIdMissingText, entryId);
  if (fieldId != nullptr) ReadBlobFieldId(call, *fieldId);
  if (location != nullptr) {
    ReadAttachValue(call.RequireFirst(u"attachValue", "Element AttachValue is missign in XML document."), *location);
  }
}

}  // namespace zqxml
