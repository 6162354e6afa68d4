/*
 * Writes a field's display instances, limited to the views that a ViewFilter admits; the common
 * properties bypass the filter.
 */
#include "writer/form/display_instance.h"

#include <algorithm>

#include "writer/common/lists.h"
#include "writer/common/optional_parts.h"

namespace zqxml {
namespace {

void WriteDisplayInstance(Element parent, const ZQDisplayInstance& instance) {
  parent.AddSigned(Token::viewID, instance.viewId);
  WritePropList(parent.Add(Token::displayProperties), instance.displayProperties);
}

void WriteDisplayInstanceList(Element parent, const ZQDisplayInstanceList& list, const ViewFilter& views) {
  AddIfHasItems(parent, Token::commonProperties, &list.commonProperties, WritePropList);
  for (const ZQDisplayInstance& instance : Items(list)) {
    if (views.Admits(instance.viewId)) WriteDisplayInstance(parent.Add(Token::displayInstance), instance);
  }
}

}  // namespace

ViewFilter::ViewFilter(const ZQViewList* views) {
  // No list leaves sortedIds_ unset, which admits every view, while an empty list sets an empty
  // vector, which admits none.
  if (views == nullptr) return;
  std::vector<uint32_t>& ids = sortedIds_.emplace();
  for (const ZQViewStruct& view : Items(*views)) ids.push_back(view.viewId);
  // Admits uses a binary search, which needs this order: ids 7, 3, 7 become 3, 7, 7.
  std::ranges::sort(ids);
}

bool ViewFilter::Admits(uint32_t viewId) const {
  return !sortedIds_ || std::ranges::binary_search(*sortedIds_, viewId);
}

void AddDisplayInstanceList(Element parent, const ZQDisplayInstanceList& list, const ViewFilter& views) {
  // Looks at the list before filtering, so one whose instances are all refused still gives an
  // element.
  if (!HasItems(&list) && !HasItems(&list.commonProperties)) return;
  WriteDisplayInstanceList(parent.Add(Token::displayInstanceList), list, views);
}

}  // namespace zqxml
