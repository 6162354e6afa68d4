/*
 * Prunes, indexes and lists the records of a document. Once reading is over, BuildIndex makes them
 * searchable. BuildParsedItemLists walks them twice in the same order, so entries at the same
 * position in its two lists describe the same object.
 */
#include "reader/parsed_objects.h"

#include "reader/records.h"
#include "structs/items.h"
#include "zqutl/bounded_copy.h"

namespace zqxml {
namespace {

// Fills an empty list with one item for each of the sources.
template <class List, class Sources, class Describe>
void FillList(List& list, const Sources& sources, Describe describe) {
  auto [count, array] = CountAndArray(list);
  array = NewZeroedArray<ItemOf<List>>(sources.size());
  // count goes up before describe runs. If the second of three calls throws, count is 2, which
  // covers the half-filled item when the list is released.
  for (const auto& source : sources) describe(source, array[count++]);
}

void DescribeObject(const ParsedObjectRecord& record, ZQStructItem& item) {
  item.objectType = record.objectType;
  if (record.objectType != ZQ_OBJECT_NONE) CopyBounded(item.name, record.name);
  if (record.objectType != VUIRecord::kType) return;

  // The cast holds because NewParsedObject sets the type together with the payload.
  const VUIRecord& vui = *static_cast<const ParsedObject<VUIRecord>&>(record).payload;
  FillList(item.subNames, Items(vui.views),
           [](const ZQViewStruct& view, auto& name) { CopyBounded(name, view.viewName); });
}

}  // namespace

void ParsedObjects::PruneDroppedRecords() {
  if (!records_.empty() && records_.back()->objectType == ZQ_OBJECT_NONE) records_.pop_back();
}

void ParsedObjects::BuildIndex() {
  index_.reserve(records_.size());
  for (const auto& record : records_) {
    // try_emplace keeps the first entry: with a form A in applications X and then Y, an empty
    // application name finds the one in X. A record without an application gives the same key
    // twice, and the second call changes nothing.
    index_.try_emplace({record->objectType, record->name, {}}, record.get());
    index_.try_emplace({record->objectType, record->name, record->applicationName}, record.get());
  }
}

void ParsedObjects::BuildParsedItemLists(ZQStructItemList& items, ZQNameList& applicationNames) const {
  FillList(items, records_, [](const auto& record, ZQStructItem& item) { DescribeObject(*record, item); });
  FillList(applicationNames, records_,
           [](const auto& record, auto& name) { CopyBounded(name, record->applicationName); });
}

}  // namespace zqxml
