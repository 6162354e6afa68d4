#include "reader/parsed_objects.h"

#include "reader/records.h"
#include "structs/items.h"
#include "structs/text_of.h"
#include "zqutl/bounded_copy.h"

namespace zqxml {
namespace {

void ListViewNames(const ZQViewList& views, ZQNameList& names) {
  for (const ZQViewStruct& view : Items(views)) CopyBounded(AppendItem(names), TextOf(view.viewName));
  ShrinkToFit(names);
}

}  // namespace

void ParsedObjects::PruneDroppedRecord() {
  if (!records_.empty() && records_.back()->objectType == ZQ_OBJECT_NONE) records_.pop_back();
}

void ParsedObjects::BuildIndex() {
  index_.reserve(records_.size());
  for (const auto& record : records_) {
    index_.try_emplace({record->objectType, record->name, {}}, record.get());
    index_.try_emplace({record->objectType, record->name, record->applicationName}, record.get());
  }
}

Owned<ZQStructItemList> ParsedObjects::ListItems() const {
  Owned<ZQStructItemList> items;
  for (const auto& record : records_) {
    ZQStructItem& item = AppendItem(*items);
    item.objectType = record->objectType;
    if (item.objectType != ZQ_OBJECT_NONE) CopyBounded(item.name, record->name);
    if (item.objectType == VUIRecord::kType) {
      ListViewNames(static_cast<const ParsedObject<VUIRecord>&>(*record).payload->views, item.subNames);
    }
  }
  ShrinkToFit(*items);
  return items;
}

Owned<ZQNameList> ParsedObjects::ListApplicationNames() const {
  Owned<ZQNameList> names;
  for (const auto& record : records_) CopyBounded(AppendItem(*names), record->applicationName);
  ShrinkToFit(*names);
  return names;
}

}  // namespace zqxml
