/*
 * Translates entry calls between C arguments and XML documents. The exports are thin shells: they
 * name the kind of call, the function that writes or reads its body and the call's own arguments,
 * and leave the rest to Push or Pull. Push fills a CallWriter and delivers its root element, while
 * Pull runs a CallReader over the input document and returns the reader's result. Both pass the
 * arguments on in the order they get them, so that order must match the body function.
 */
#include "zqxml/entry_calls.h"

#include <type_traits>

#include "api/catch_ladder.h"
#include "api/delivery.h"
#include "entry/list_calls.h"
#include "entry/single_calls.h"
#include "util/status.h"

using namespace zqxml;

namespace {

// What every Push, and every Pull, takes besides the parts of its call.
struct PushFrame {
  ZQXMLOutputDoc* out;
  uint8_t wholeDocument;
  const char* formName;
  ZQStatusList* status;
};

struct PullFrame {
  const ZQXMLInputDoc* in;
  char* formName;
  uint32_t* docVersion;
  ZQStatusList* status;
};

// The body is complete before delivery starts, so a body writer that throws leaves the output as
// it was.
template <class WriteBody, class... Inputs>
uint32_t Push(const EntryCall& kind, const PushFrame& frame, WriteBody writeBody, const Inputs&... inputs) {
  // The return type is spelled out because the lambda has several returns, and deduction would
  // demand exactly the same type from them.
  return GuardedAfresh(frame.status, [&]() -> uint32_t {
    CallWriter call(kind, TextOf(frame.formName));
    writeBody(call, inputs...);
    // One warning is added however many fields were lost: if 7 is the first and 9 follows, the
    // entry names 7. The document is still delivered and the result is ZQ_STATUS_OK, so the caller
    // learns of the loss from the list alone.
    if (const std::optional<uint32_t> lost = call.Fields().FirstLostFieldId()) {
      const uint32_t result =
          AppendStatus(frame.status, ZQ_STATUS_WARNING, Message::UnsupportedType, FormatUnsigned(*lost));
      // Any result but the warning asked for ends the call, with the output still unwritten.
      if (result != ZQ_STATUS_WARNING) return result;
    }
    DeliverElement(call.Root(), frame.wholeDocument, frame.out);
    return ZQ_STATUS_OK;
  });
}

// Structures are emptied first, so that the caller can free them however early the call fails.
template <class Output>
void EmptyIfStructure(Output* output) {
  // Does nothing for uint32_t and char outputs, which keep the caller's content until the reader
  // sets them. Null outputs are passed over.
  if (std::is_class_v<Output> && output != nullptr) SetToZero(*output);
}

// The search outputs arrive as one argument that is not a pointer, so this overload takes them
// instead of the template. Its numbers are left as they are, and the entries come as a separate
// argument that the template handles.
void EmptyIfStructure(const ListOutputs& search) {
  EmptyIfStructure(search.qualifier);
  EmptyIfStructure(search.listFields);
  EmptyIfStructure(search.sortList);
}

// The outputs are emptied before the status list is looked at, so they can be freed even when a
// null list makes the call return ZQ_STATUS_NO_LIST.
template <class ReadParts, class... Outputs>
uint32_t Pull(const EntryCall& kind, const PullFrame& frame, ReadParts readParts, const Outputs&... outputs) {
  (EmptyIfStructure(outputs), ...);
  return GuardedAfresh(frame.status, [&] {
    // The list can be dereferenced because GuardedAfresh has already returned for a null one.
    CallReader call(kind, frame.in, *frame.status);
    // The form name and the version belong to the frame, not to the outputs, so the emptying above
    // does not reach them.
    call.ReadDocRoot(frame.formName, frame.docVersion);
    readParts(call, outputs...);
    return call.Result();
  });
}

}  // namespace

// replyStatus is content for the document, while status collects the problems of this call. They
// must be different lists: status is emptied before the body is written, so a shared list would
// lose its reply entries first.
uint32_t PushCreateEntryToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* formName,
                              const ZQFieldValueList* fields, const char* entryId, const void* /*reserved*/,
                              const ZQStatusList* replyStatus, ZQStatusList* status) {
  return Push(kCreateEntry, {out, wholeDocument, formName, status}, WriteCreateEntryBody, fields, entryId, replyStatus);
}

// formName and entryId are plain buffers whose sizes are not passed, so the caller has to provide
// enough room.
uint32_t PullCreateEntryFromXML(const ZQXMLInputDoc* in, char* formName, ZQFieldValueList* fields, char* entryId,
                                uint32_t* docVersion, ZQStatusList* status) {
  return Pull(kCreateEntry, {in, formName, docVersion, status}, ReadCreateEntryDocument, fields, entryId);
}

uint32_t PushSetEntryToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* formName,
                           const ZQEntryIdList* entryId, const ZQFieldValueList* fields, uint32_t getTime,
                           uint32_t option, const void* /*reserved*/, const ZQStatusList* replyStatus,
                           ZQStatusList* status) {
  // getTime and option are both uint32_t, so swapping them here would compile and go unnoticed.
  return Push(kSetEntry, {out, wholeDocument, formName, status}, WriteSetEntryBody, entryId, fields, getTime, option,
              replyStatus);
}

uint32_t PullSetEntryFromXML(const ZQXMLInputDoc* in, char* formName, ZQEntryIdList* entryId, ZQFieldValueList* fields,
                             uint32_t* getTime, uint32_t* option, uint32_t* docVersion, ZQStatusList* status) {
  return Pull(kSetEntry, {in, formName, docVersion, status}, ReadSetEntryDocument, entryId, fields, getTime, option);
}

uint32_t PushGetEntryToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* formName,
                           const ZQEntryIdList* entryId, const ZQInternalIDList* fieldIds,
                           const ZQFieldValueList* values, const void* /*reserved*/, const ZQStatusList* replyStatus,
                           ZQStatusList* status) {
  return Push(kGetEntry, {out, wholeDocument, formName, status}, WriteGetEntryBody, entryId, fieldIds, values,
              replyStatus);
}

uint32_t PullGetEntryFromXML(const ZQXMLInputDoc* in, char* formName, ZQEntryIdList* entryId,
                             ZQInternalIDList* fieldIds, ZQFieldValueList* values, uint32_t* docVersion,
                             ZQStatusList* status) {
  return Pull(kGetEntry, {in, formName, docVersion, status}, ReadGetEntryDocument, entryId, fieldIds, values);
}

uint32_t PushDeleteEntryToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* formName,
                              const ZQEntryIdList* entryId, uint32_t /*option*/, const void* /*reserved*/,
                              const ZQStatusList* replyStatus, ZQStatusList* status) {
  return Push(kDeleteEntry, {out, wholeDocument, formName, status}, WriteDeleteEntryBody, entryId, replyStatus);
}

// The option is not written to, so the caller's variable keeps its value.
uint32_t PullDeleteEntryFromXML(const ZQXMLInputDoc* in, char* formName, ZQEntryIdList* entryId, uint32_t* /*option*/,
                                uint32_t* docVersion, ZQStatusList* status) {
  return Pull(kDeleteEntry, {in, formName, docVersion, status}, ReadDeleteEntryDocument, entryId);
}

uint32_t PushMergeEntryToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* formName,
                             const ZQFieldValueList* fields, uint32_t mergeType, const char* entryId,
                             const void* /*reserved*/, const ZQStatusList* replyStatus, ZQStatusList* status) {
  // The entry id comes after the fields and the merge type here, unlike in PushSetEntryToXML,
  // where it comes first.
  return Push(kMergeEntry, {out, wholeDocument, formName, status}, WriteMergeEntryBody, fields, mergeType, entryId,
              replyStatus);
}

uint32_t PullMergeEntryFromXML(const ZQXMLInputDoc* in, char* formName, ZQFieldValueList* fields, uint32_t* mergeType,
                               char* entryId, uint32_t* docVersion, ZQStatusList* status) {
  return Pull(kMergeEntry, {in, formName, docVersion, status}, ReadMergeEntryDocument, fields, mergeType, entryId);
}

uint32_t PushGetEntryBlobToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* formName,
                               const ZQEntryIdList* entryId, uint32_t fieldId, const ZQAttachLocation* location,
                               const void* /*reserved*/, const ZQStatusList* replyStatus, ZQStatusList* status) {
  return Push(kGetEntryBlob, {out, wholeDocument, formName, status}, WriteGetEntryBlobBody, entryId, fieldId, location,
              replyStatus);
}

uint32_t PullGetEntryBlobFromXML(const ZQXMLInputDoc* in, char* formName, ZQEntryIdList* entryId, uint32_t* fieldId,
                                 ZQAttachLocation* location, uint32_t* docVersion, ZQStatusList* status) {
  return Pull(kGetEntryBlob, {in, formName, docVersion, status}, ReadGetEntryBlobDocument, entryId, fieldId, location);
}

uint32_t PushGetListEntryToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* formName,
                               const ZQQualifierStruct* qualifier, const ZQEntryListFieldList* listFields,
                               const ZQSortList* sortList, uint32_t chunkSize, uint32_t maxRetrieve,
                               const ZQEntryListList* entries, uint32_t numMatches, const void* /*reserved*/,
                               const ZQStatusList* replyStatus, ZQStatusList* status) {
  // The braces fill ListInputs by position, and its last three values are all numbers. With
  // chunkSize 100, maxRetrieve 500 and numMatches 1200, a changed member order would mix them up
  // without a compile error. The entries stay outside because their type differs between the two
  // list calls.
  return Push(kGetListEntry, {out, wholeDocument, formName, status}, WriteGetListEntryBody,
              ListInputs{qualifier, listFields, sortList, chunkSize, maxRetrieve, numMatches}, entries, replyStatus);
}

uint32_t PullGetListEntryFromXML(const ZQXMLInputDoc* in, char* formName, ZQQualifierStruct* qualifier,
                                 ZQEntryListFieldList* listFields, ZQSortList* sortList, uint32_t* chunkSize,
                                 uint32_t* maxRetrieve, ZQEntryListList* entries, uint32_t* numMatches,
                                 uint32_t* docVersion, ZQStatusList* status) {
  // This temporary lives until Pull has returned, so the references taken to it inside stay valid.
  return Pull(kGetListEntry, {in, formName, docVersion, status}, ReadGetListEntryDocument,
              ListOutputs{qualifier, listFields, sortList, chunkSize, maxRetrieve, numMatches}, entries);
}

uint32_t PushGetListEntryWithFieldsToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* formName,
                                         const ZQQualifierStruct* qualifier, const ZQEntryListFieldList* listFields,
                                         const ZQSortList* sortList, uint32_t chunkSize, uint32_t maxRetrieve,
                                         const ZQEntryListFieldValueList* entries, uint32_t numMatches,
                                         const void* /*reserved*/, const ZQStatusList* replyStatus,
                                         ZQStatusList* status) {
  return Push(kGetListEntryWithFields, {out, wholeDocument, formName, status}, WriteGetListEntryWithFieldsBody,
              ListInputs{qualifier, listFields, sortList, chunkSize, maxRetrieve, numMatches}, entries, replyStatus);
}

uint32_t PullGetListEntryWithFieldsFromXML(const ZQXMLInputDoc* in, char* formName, ZQQualifierStruct* qualifier,
                                           ZQEntryListFieldList* listFields, ZQSortList* sortList, uint32_t* chunkSize,
                                           uint32_t* maxRetrieve, ZQEntryListFieldValueList* entries,
                                           uint32_t* numMatches, uint32_t* docVersion, ZQStatusList* status) {
  return Pull(kGetListEntryWithFields, {in, formName, docVersion, status}, ReadGetListEntryWithFieldsDocument,
              ListOutputs{qualifier, listFields, sortList, chunkSize, maxRetrieve, numMatches}, entries);
}

uint32_t PushGetMultipleEntriesToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* formName,
                                     const ZQEntryIdListList* entryIds, const ZQInternalIDList* fieldIds,
                                     const ZQBooleanList* existFlags, const ZQFieldValueListList* values,
                                     const void* /*reserved*/, const ZQStatusList* replyStatus, ZQStatusList* status) {
  return Push(kGetMultipleEntries, {out, wholeDocument, formName, status}, WriteGetMultipleEntriesBody, entryIds,
              fieldIds, existFlags, values, replyStatus);
}

// The existFlags that PushGetMultipleEntriesToXML takes have no output here.
uint32_t PullGetMultipleEntriesFromXML(const ZQXMLInputDoc* in, char* formName, ZQEntryIdListList* entryIds,
                                       ZQInternalIDList* fieldIds, ZQFieldValueListList* values, uint32_t* docVersion,
                                       ZQStatusList* status) {
  return Pull(kGetMultipleEntries, {in, formName, docVersion, status}, ReadGetMultipleEntriesDocument, entryIds,
              fieldIds, values);
}
