/*
 * Writes and reads the bodies of three calls that return several entries. The two list calls share
 * WriteSearch and ReadSearch for qualifier, columns, sort keys and limits, and differ in what they
 * carry for an entry: a description, or field values. What the caller asked goes under the
 * request, while the match count, entries and status list go under the reply. Readers fill the
 * outputs one after another, so those before a refused part are already set. An empty search
 * result is reported as a warning, but a missing qualifier or column list refuses the call if the
 * caller passed an output for it.
 */
#include "entry/list_calls.h"

#include "entry/field_reader.h"
#include "entry/ids.h"
#include "entry/qualifier_parts.h"
#include "entry/qualifier_reader.h"
#include "writer/common/qualification.h"
#include "zqutl/bounded_copy.h"

namespace zqxml {
namespace {

// A search may well be unsorted or find nothing, so a list without items is only a warning.
template <class List, class ReadItem>
void ReadItemsOrWarn(CallReader& call, std::u16string_view name, std::string_view missingText, List* list,
                     ReadItem readItem) {
  if (list == nullptr) return;
  ReadItems(call.All(name), *list, readItem);
  if (list->count == 0) call.Report(ZQ_STATUS_WARNING, missingText);
}

void WriteEntryListFieldList(Element request, const ZQEntryListFieldList& list) {
  for (const ZQEntryListFieldStruct& column : Items(list)) {
    const Element element = request.AddSigned("entryFieldIdList", column.fieldId);
    element.SetAttribute("columnWidth", FormatSigned(column.columnWidth));
    element.SetAttribute("separator", column.separator);
  }
}

// Only a missing attribute gets its default: an element with just the text 8 becomes field 8, 20
// wide, separated by a blank, while an empty separator attribute stays empty.
void ReadColumn(const DomElement& element, ZQEntryListFieldStruct& column) {
  constexpr uint32_t kDefaultWidth = 20;
  column.fieldId = NumberText(element);
  column.columnWidth = NumberAttribute(element, u"columnWidth").value_or(kDefaultWidth);
  CopyBounded(column.separator, AttributeText(element, u"separator").value_or(" "));
}

void ReadEntryListFieldList(const CallReader& call, ZQEntryListFieldList* list) {
  constexpr std::string_view kMissingText = "The Element entryFieldIdList is missing in the XML document.";
  if (list != nullptr) ReadItems(call.RequireAll(u"entryFieldIdList", kMissingText), *list, ReadColumn);
}

void WriteEntrySortList(Element request, const ZQSortList& list) {
  for (const ZQSortStruct& key : Items(list)) {
    request.AddSigned("sortFieldId", key.fieldId).SetAttribute("sortOrder", FormatSigned(key.sortOrder));
  }
}

void ReadSortKey(const DomElement& element, ZQSortStruct& key) {
  key.fieldId = NumberText(element);
  key.sortOrder = NumberAttribute(element, u"sortOrder").value_or(ZQ_SORT_ASCENDING);
}

void ReadEntrySortList(CallReader& call, ZQSortList* list) {
  ReadItemsOrWarn(call, u"sortFieldId", "Could not buidl the Sort List from XML document.", list, ReadSortKey);
}

void WriteSearch(const CallWriter& call, const ListInputs& search) {
  const Element request = call.Request();
  request.SetAttribute("chunkSize", FormatSigned(search.chunkSize));
  request.SetAttribute("maxRetrival", FormatSigned(search.maxRetrieve));  // Peers expect this spelling.
  if (search.qualifier != nullptr) {
    // One constant serves both the depth and the element, so the level that is counted and the one
    // that is written cannot drift apart. ReadSearch looks this name up again.
    constexpr std::string_view kHolder = "zqQualifierStruct";
    const ReaderDepth depth = ReaderDepth::AroundEntryCondition().Enter(kHolder);
    WriteQualification(request.Add("qualifier").Add(kHolder), depth, search.qualifier);
  }
  if (search.listFields != nullptr) WriteEntryListFieldList(request, *search.listFields);
  if (search.sortList != nullptr) WriteEntrySortList(request, *search.sortList);
  call.Reply().SetAttribute("numMatches", FormatSigned(search.numMatches));
}

// A document may have no request or no reply, and the outputs of that part then keep their values.
// Where the part is there, chunkSize and numMatches become 0 without their attribute; maxRetrieve
// gets no default here.
void ReadListLimits(const CallReader& call, const ListOutputs& search) {
  if (const DomElement* request = call.Request()) {
    if (search.chunkSize != nullptr) *search.chunkSize = NumberAttribute(*request, u"chunkSize").value_or(0);
    if (search.maxRetrieve != nullptr) ReadNumberIfGiven(*request, u"maxRetrival", *search.maxRetrieve);
  }
  if (const DomElement* reply = call.Reply()) {
    if (search.numMatches != nullptr) *search.numMatches = NumberAttribute(*reply, u"numMatches").value_or(0);
  }
}

void ReadSearch(CallReader& call, const ListOutputs& search) {
  ReadListLimits(call, search);
  if (search.qualifier != nullptr) {
    ReadQualifierStruct(call.RequireFirst(u"zqQualifierStruct", kNoQualifierText), *search.qualifier);
  }
  ReadEntryListFieldList(call, search.listFields);
  ReadEntrySortList(call, search.sortList);
}

void WriteEntryListList(Element reply, const ZQEntryListList& entries) {
  for (const ZQEntryListStruct& entry : Items(entries)) {
    // The attribute is set even for an id list without items, where WriteIdAttribute would leave
    // it out.
    reply.AddText("entryList", entry.shortDescription).SetAttribute("id", JoinEntryId(entry.entryId));
  }
}

void ReadDescribedEntry(const DomElement& element, ZQEntryListStruct& entry) {
  ReadIdAttribute(element, entry.entryId);
  // LeafText gives a temporary, so the entry needs its own copy of the text.
  entry.shortDescription = DuplicateText(LeafText(element));
}

void ReadEntryListList(CallReader& call, ZQEntryListList* entries) {
  ReadItemsOrWarn(call, u"entryList", "Could not build the ZQEntryListList from XML document.", entries,
                  ReadDescribedEntry);
}

// Both calls that carry field values write their entries here. Null values count as an empty list,
// so the entry still appears, with its id alone.
void WriteReplyEntry(CallWriter& call, const ZQEntryIdList& entryId, const ZQFieldValueList* values) {
  const Element entry = call.Reply().Add("entry");
  entry.SetAttribute("id", JoinEntryId(entryId));
  call.Fields().WriteFieldValueList(entry, values);
}

void WriteEntryFieldValueList(CallWriter& call, const ZQEntryListFieldValueList& entries) {
  for (const ZQEntryListFieldValueStruct& entry : Items(entries)) WriteReplyEntry(call, entry.entryId, entry.values);
}

void ReadEntryWithFields(const DomElement& element, ZQEntryListFieldValueStruct& entry) {
  ReadIdAttribute(element, entry.entryId);
  ReadEntryValues(element, BlockOf(entry.values));
}

void ReadEntryFieldValueList(CallReader& call, ZQEntryListFieldValueList* entries) {
  ReadItemsOrWarn(call, u"entry", "Could not build the ZQEntryListFieldValueList from XML document.", entries,
                  ReadEntryWithFields);
}

// Gives an empty item past the end, so lists of unequal length can be walked together. The result
// is a plain copy of the struct: what it points to still belongs to the list, so it must not be
// released.
template <class List>
ItemOf<List> ItemOrEmpty(const List& list, size_t position) {
  return position < Items(list).size() ? Items(list)[position] : ItemOf<List>{};
}

// The three lists run in parallel.
void WriteExistingEntries(CallWriter& call, const ZQEntryIdListList& entryIds, const ZQBooleanList& existFlags,
                          const ZQFieldValueListList& values) {
  // The flags set the number of rounds. With flags 1, 0, 1 and only two value lists, position 0
  // gets its values, position 1 is skipped, and position 2 is written without fields.
  const std::span<const uint8_t> exists = Items(existFlags);
  for (size_t position = 0; position < exists.size(); ++position) {
    if (exists[position] == 0) continue;
    const ZQFieldValueList entryValues = ItemOrEmpty(values, position);
    WriteReplyEntry(call, ItemOrEmpty(entryIds, position), &entryValues);
  }
}

}  // namespace

void WriteGetListEntryBody(CallWriter& call, const ListInputs& search, const ZQEntryListList* entries,
                           const ZQStatusList* replyStatus) {
  WriteSearch(call, search);
  if (entries != nullptr) WriteEntryListList(call.Reply(), *entries);
  WriteStatusList(call.Reply(), replyStatus);
}

void ReadGetListEntryDocument(CallReader& call, const ListOutputs& search, ZQEntryListList* entries) {
  ReadSearch(call, search);
  ReadEntryListList(call, entries);
}

void WriteGetListEntryWithFieldsBody(CallWriter& call, const ListInputs& search,
                                     const ZQEntryListFieldValueList* entries, const ZQStatusList* replyStatus) {
  WriteSearch(call, search);
  if (entries != nullptr) WriteEntryFieldValueList(call, *entries);
  WriteStatusList(call.Reply(), replyStatus);
}

void ReadGetListEntryWithFieldsDocument(CallReader& call, const ListOutputs& search,
                                        ZQEntryListFieldValueList* entries) {
  ReadSearch(call, search);
  ReadEntryFieldValueList(call, entries);
}

// Each id becomes an entryId element of its own, and one without items adds none. Entries need all
// three lists, since the flags pick the positions, and the ids and values are looked up by them.
void WriteGetMultipleEntriesBody(CallWriter& call, const ZQEntryIdListList* entryIds, const ZQInternalIDList* fieldIds,
                                 const ZQBooleanList* existFlags, const ZQFieldValueListList* values,
                                 const ZQStatusList* replyStatus) {
  if (entryIds != nullptr) {
    for (const ZQEntryIdList& entryId : Items(*entryIds)) WriteEntryId(call.Request(), &entryId);
  }
  WriteFieldIds(call.Request(), fieldIds);
  if (entryIds != nullptr && existFlags != nullptr && values != nullptr) {
    WriteExistingEntries(call, *entryIds, *existFlags, *values);
  }
  WriteStatusList(call.Reply(), replyStatus);
}

void ReadGetMultipleEntriesDocument(CallReader& call, ZQEntryIdListList* entryIds, ZQInternalIDList* fieldIds,
                                    ZQFieldValueListList* values) {
  ReadEntryIdLists(call, "Element EntryId is missing for this GetMultipleEntries Document.", entryIds);
  ReadFieldIds(call, "Element fieldIds is missing for this GetMultipleEntries Document.", fieldIds);
  // Entries that did not exist were not written, so three ids with flags 1, 0, 1 read back as
  // three id lists but two value lists. Positions in values therefore need not match those in
  // entryIds, and finding no entry raises no warning.
  if (values != nullptr) ReadItems(call.All(u"entry"), *values, ReadEntryValues);
}

}  // namespace zqxml
