/*
 * Keeps the wanted items in a map keyed by type and name, and tests an object against it by its
 * own name, then by that of its application.
 */
#include "reader/selection.h"

#include "structs/items.h"
#include "structs/text_of.h"

namespace zqxml {

Selection::Selection(const ZQStructItemList* list) {
  if (list == nullptr) return;
  // try_emplace leaves an existing key alone, so the first of two equal items wins.
  for (const ZQStructItem& item : Items(*list)) items_.try_emplace({item.objectType, TextOf(item.name)}, &item);
}

bool Selection::IsObjectWanted(ZQParsedObjectType type, std::string_view name, std::string_view applicationName) const {
  return items_.empty() || Find(type, name) != nullptr || Find(ZQ_OBJECT_APPLICATION, applicationName) != nullptr;
}

const ZQStructItem* Selection::Find(ZQParsedObjectType type, std::string_view name) const {
  const auto found = items_.find({type, name});
  return found == items_.end() ? nullptr : found->second;
}

}  // namespace zqxml
