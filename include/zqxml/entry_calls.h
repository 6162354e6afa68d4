/*
 * Entry request documents: the request and the reply of one entry call as XML. Push writes a document from the call's
 * arguments and Pull reads it back. All calls need InitXMLParser, begin by emptying the status list, keep no state,
 * and return ZQ_STATUS_OK even when they leave warnings in the list.
 *
 * Push only reads its arguments, and any pointer among them may be null for an absent part. With wholeDocument 1 the
 * call stands in a document of its own; otherwise it is a fragment, which Pull takes as UTF-8 unless it follows
 * SetDocHeaderToXML. `reserved` is not read. `replyStatus` is what the server said about the call, and goes into the
 * reply. Nothing is delivered after an error:
 *   - ZQ_MSG_BAD_DIARY or ZQ_MSG_BAD_STATUS_HISTORY for a malformed diary, or text of field 15;
 *   - ZQ_MSG_NO_MEMORY, or ZQ_MSG_NO_MEMORY_FOR_DECODING while one of those two is taken apart;
 *   - ZQ_MSG_XML_FAILURE for a text that is not valid in the code set of the process;
 *   - ZQ_MSG_BAD_KEYWORD or ZQ_MSG_BAD_DATA_TYPE for an unknown code or a missing record in a qualification.
 * Field values of the types keyword, bitmask, bytes, currency, coordinates, view and display have no form in these
 * documents. They are left out with one warning, ZQ_MSG_UNSUPPORTED_TYPE, that names the first such field. Null values
 * are left out too. An attachment in a field carries its name and sizes; its content travels by get blob.
 *
 * Pull reads the first call of its kind in the document. A null output is skipped. Push omits empty parts, and asking
 * for a part that is absent fails with ZQ_MSG_ELEMENT_NOT_ALLOWED, so pass null for what you do not need. A form name
 * or entry id too long for its buffer fails in the same way, and a document that is not well formed with
 * ZQ_MSG_XML_FAILURE. Structures are overwritten, not released, and are the caller's to free, after a failure too.
 * `formName` has ZQ_NAME_SIZE bytes. `docVersion` is not checked, and stays as it is when the document has none. The
 * reply's status list and field 15, the status history, are not read. File names in attachments are whatever the peer
 * wrote: do not trust them as paths.
 */
#pragma once

#include "zqxml/documents.h"
#include "zqxml/entries.h"
#include "zqxml/lists.h"
#include "zqxml/qualifications.h"

ZQXML_BEGIN_DECLS

/* `entryId` is that of the new entry. Pull stores it in ZQ_ENTRY_ID_SIZE bytes; of a join's ids only the first. */
ZQXML_API uint32_t PushCreateEntryToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* formName,
                                        const ZQFieldValueList* fields, const char* entryId, const void* reserved,
                                        const ZQStatusList* replyStatus, ZQStatusList* status);
ZQXML_API uint32_t PullCreateEntryFromXML(const ZQXMLInputDoc* in, char* formName, ZQFieldValueList* fields,
                                          char* entryId, uint32_t* docVersion, ZQStatusList* status);

/* A null value would clear its field, so here leaving it out gives the warning too. */
ZQXML_API uint32_t PushSetEntryToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* formName,
                                     const ZQEntryIdList* entryId, const ZQFieldValueList* fields, uint32_t getTime,
                                     uint32_t option, const void* reserved, const ZQStatusList* replyStatus,
                                     ZQStatusList* status);
ZQXML_API uint32_t PullSetEntryFromXML(const ZQXMLInputDoc* in, char* formName, ZQEntryIdList* entryId,
                                       ZQFieldValueList* fields, uint32_t* getTime, uint32_t* option,
                                       uint32_t* docVersion, ZQStatusList* status);

/* `fieldIds` are the fields asked for, `values` those of the reply. */
ZQXML_API uint32_t PushGetEntryToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* formName,
                                     const ZQEntryIdList* entryId, const ZQInternalIDList* fieldIds,
                                     const ZQFieldValueList* values, const void* reserved,
                                     const ZQStatusList* replyStatus, ZQStatusList* status);
ZQXML_API uint32_t PullGetEntryFromXML(const ZQXMLInputDoc* in, char* formName, ZQEntryIdList* entryId,
                                       ZQInternalIDList* fieldIds, ZQFieldValueList* values, uint32_t* docVersion,
                                       ZQStatusList* status);

/* The document has no place for `option`: Push ignores it and Pull leaves it as it is. */
ZQXML_API uint32_t PushDeleteEntryToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* formName,
                                        const ZQEntryIdList* entryId, uint32_t option, const void* reserved,
                                        const ZQStatusList* replyStatus, ZQStatusList* status);
ZQXML_API uint32_t PullDeleteEntryFromXML(const ZQXMLInputDoc* in, char* formName, ZQEntryIdList* entryId,
                                          uint32_t* option, uint32_t* docVersion, ZQStatusList* status);

/* `entryId` is as for create. Pull leaves `mergeType` as it is when the document has none. */
ZQXML_API uint32_t PushMergeEntryToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* formName,
                                       const ZQFieldValueList* fields, uint32_t mergeType, const char* entryId,
                                       const void* reserved, const ZQStatusList* replyStatus, ZQStatusList* status);
ZQXML_API uint32_t PullMergeEntryFromXML(const ZQXMLInputDoc* in, char* formName, ZQFieldValueList* fields,
                                         uint32_t* mergeType, char* entryId, uint32_t* docVersion,
                                         ZQStatusList* status);

/* The content of one attachment field. Pull leaves `fieldId` as it is when the request has none. */
ZQXML_API uint32_t PushGetEntryBlobToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* formName,
                                         const ZQEntryIdList* entryId, uint32_t fieldId,
                                         const ZQAttachLocation* location, const void* reserved,
                                         const ZQStatusList* replyStatus, ZQStatusList* status);
ZQXML_API uint32_t PullGetEntryBlobFromXML(const ZQXMLInputDoc* in, char* formName, ZQEntryIdList* entryId,
                                           uint32_t* fieldId, ZQAttachLocation* location, uint32_t* docVersion,
                                           ZQStatusList* status);

/*
 * A search and the entries it found, each with a short description. For Pull an absent sort list or a reply without
 * entries is only a warning, and `maxRetrieve` stays as it is when the request has none. It refuses a qualification
 * whose nodes, operands and query values nest more than 2,000 deep; that depth needs a stack of 1 MiB.
 */
ZQXML_API uint32_t PushGetListEntryToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* formName,
                                         const ZQQualifierStruct* qualifier, const ZQEntryListFieldList* listFields,
                                         const ZQSortList* sortList, uint32_t chunkSize, uint32_t maxRetrieve,
                                         const ZQEntryListList* entries, uint32_t numMatches, const void* reserved,
                                         const ZQStatusList* replyStatus, ZQStatusList* status);
ZQXML_API uint32_t PullGetListEntryFromXML(const ZQXMLInputDoc* in, char* formName, ZQQualifierStruct* qualifier,
                                           ZQEntryListFieldList* listFields, ZQSortList* sortList, uint32_t* chunkSize,
                                           uint32_t* maxRetrieve, ZQEntryListList* entries, uint32_t* numMatches,
                                           uint32_t* docVersion, ZQStatusList* status);

/* The same with the field values of each entry. */
ZQXML_API uint32_t PushGetListEntryWithFieldsToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* formName,
                                                   const ZQQualifierStruct* qualifier,
                                                   const ZQEntryListFieldList* listFields, const ZQSortList* sortList,
                                                   uint32_t chunkSize, uint32_t maxRetrieve,
                                                   const ZQEntryListFieldValueList* entries, uint32_t numMatches,
                                                   const void* reserved, const ZQStatusList* replyStatus,
                                                   ZQStatusList* status);
ZQXML_API uint32_t PullGetListEntryWithFieldsFromXML(const ZQXMLInputDoc* in, char* formName,
                                                     ZQQualifierStruct* qualifier, ZQEntryListFieldList* listFields,
                                                     ZQSortList* sortList, uint32_t* chunkSize, uint32_t* maxRetrieve,
                                                     ZQEntryListFieldValueList* entries, uint32_t* numMatches,
                                                     uint32_t* docVersion, ZQStatusList* status);

/*
 * For Push, `entryIds`, `existFlags` and `values` run in parallel, and a position beyond the end of a list is empty.
 * The reply holds only the entries that exist. So Pull returns their `values` in the order of the reply, and these line
 * up with `entryIds` only when every entry exists.
 */
ZQXML_API uint32_t PushGetMultipleEntriesToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* formName,
                                               const ZQEntryIdListList* entryIds, const ZQInternalIDList* fieldIds,
                                               const ZQBooleanList* existFlags, const ZQFieldValueListList* values,
                                               const void* reserved, const ZQStatusList* replyStatus,
                                               ZQStatusList* status);
ZQXML_API uint32_t PullGetMultipleEntriesFromXML(const ZQXMLInputDoc* in, char* formName, ZQEntryIdListList* entryIds,
                                                 ZQInternalIDList* fieldIds, ZQFieldValueListList* values,
                                                 uint32_t* docVersion, ZQStatusList* status);

ZQXML_END_DECLS
