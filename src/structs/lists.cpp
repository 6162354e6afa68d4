/*
 * Describes what the common lists and small structures own, such as properties, names, entries and
 * workflow connections. Flat arrays hold items without owned data and are handled as one block,
 * while other arrays have their items visited one by one. A single export frees flat lists
 * whatever their item type.
 */
#include "zqxml/lists.h"

#include "structs/exports.h"
#include "zqxml/entries.h"
#include "zqxml/objects.h"

namespace zqxml {
namespace {

// Copies of these lists have room to grow, which callers may count on.
constexpr size_t kSpareNames = 10;
// Counted apart from kSpareNames and used only for ZQInternalIDList.
constexpr size_t kSpareIds = 100;

}  // namespace

void VisitOwned(OwnershipVisitor& visitor, ZQPropStruct& property) {
  visitor.Owns(property.value);
  visitor.ZeroWhenFreed(property.tag);
}

// The last argument asks for spare room in a copy. ZQEntryIdList below is flat too but asks for
// none.
void VisitOwned(OwnershipVisitor& visitor, ZQInternalIDList& list) {
  visitor.OwnsFlatArray(list.count, list.ids, kSpareIds);
}

void VisitOwned(OwnershipVisitor& visitor, ZQNameList& list) {
  visitor.OwnsFlatArray(list.count, list.names, kSpareNames);
}

void VisitOwned(OwnershipVisitor& visitor, ZQFieldValue& field) { visitor.Owns(field.value); }

void VisitOwned(OwnershipVisitor& visitor, ZQEntryIdList& list) { visitor.OwnsFlatArray(list.count, list.ids); }

void VisitOwned(OwnershipVisitor& visitor, ZQEntryListStruct& entry) {
  visitor.Owns(entry.entryId, entry.shortDescription);
}

void VisitOwned(OwnershipVisitor& visitor, ZQEntryListFieldValueStruct& entry) {
  visitor.Owns(entry.entryId, entry.values);
}

void VisitOwned(OwnershipVisitor& visitor, ZQObjectNameEntry& entry) { visitor.Owns(entry.children); }

// Not flat, since each entry owns its children and they have to be visited as well.
void VisitOwned(OwnershipVisitor& visitor, ZQObjectNameList& list) {
  visitor.OwnsArray(list.count, list.items, kSpareNames);
}

void VisitOwned(OwnershipVisitor& visitor, ZQStructItem& item) { visitor.Owns(item.subNames); }

// The form list is visited only when type selects it, and type must be read before the zeroing
// clears it.
void VisitOwned(OwnershipVisitor& visitor, ZQWorkflowConnectStruct& connection) {
  if (connection.type == ZQ_WORKFLOW_CONNECT_FORM_LIST) visitor.Owns(connection.formList);
  visitor.ZeroWhenFreed(connection);
}

}  // namespace zqxml

// ZQPermissionList and ZQSortList get only a copy export from these macros; FreeZQFlatList can
// free flat lists like them.
ZQXML_DEFINE_FREE(ZQPropStruct)
ZQXML_DEFINE_FREE(ZQPropList)
ZQXML_DEFINE_FREE(ZQFieldValueList)
ZQXML_DEFINE_FREE(ZQFieldValueListList)
ZQXML_DEFINE_FREE(ZQEntryIdList)
ZQXML_DEFINE_FREE(ZQEntryIdListList)
ZQXML_DEFINE_FREE(ZQEntryListList)
ZQXML_DEFINE_FREE(ZQEntryListFieldValueList)
ZQXML_DEFINE_FREE(ZQObjectNameEntry)
ZQXML_DEFINE_FREE(ZQObjectNameList)
ZQXML_DEFINE_FREE(ZQStructItemList)
ZQXML_DEFINE_FREE(ZQWorkflowConnectStruct)

ZQXML_DEFINE_COPY(ZQPropStruct)
ZQXML_DEFINE_COPY(ZQPropList)
ZQXML_DEFINE_COPY(ZQPermissionList)
ZQXML_DEFINE_COPY(ZQSortList)
ZQXML_DEFINE_COPY(ZQEntryListFieldList)
ZQXML_DEFINE_COPY(ZQNameList)
ZQXML_DEFINE_COPY(ZQObjectNameEntry)
ZQXML_DEFINE_COPY(ZQWorkflowConnectStruct)
ZQXML_DEFINE_COPY(ZQObjectNameList)

void FreeZQFlatList(void* list, uint8_t freeItself) {
  // Freeing does not depend on the type of the items, so one flat list stands for all.
  zqxml::FreeStructure(static_cast<ZQBooleanList*>(list), freeItself);
}

int32_t CopyZQInternalIDList(ZQInternalIDList* destination, const ZQInternalIDList* source) {
  // A null source returns 0 and leaves the destination alone, where CopyStructure would zero it.
  return source ? zqxml::CopyStructure(destination, source) : 0;
}
