/*
 * Reads a form's views and, for views that stand as an object of their own, the fields that go
 * with them. The list handler appends a view at its start tag and fills it in place, while the
 * object handler hands both lists to child handlers. The cut down to selected views waits for the
 * end of the object, when its name, views and fields have all been read.
 */
#include "reader/form/view.h"

#include <cstdint>
#include <set>
#include <string_view>
#include <unordered_set>

#include "reader/common/object_head.h"
#include "reader/form/field.h"
#include "structs/text_of.h"

namespace zqxml {
namespace {

// Releases the other items and closes the gaps.
template <class List, class Predicate>
void KeepOnly(List& list, Predicate isKept) {
  // Counts the kept items and is also the next slot to fill. It never passes the item being read,
  // so nothing unread is overwritten: keeping the first and third of three writes slots 0 and 1.
  uint32_t kept = 0;
  for (auto& item : Items(list)) {
    if (isKept(item)) {
      list.items[kept++] = item;
    } else {
      Release(item);
    }
  }
  // The slots from here on hold stale copies of items that were moved down or released, so the
  // count must drop before the list is shrunk.
  list.count = kept;
  ShrinkToFit(list);
}

// The fields that show in none of the remaining views go too.
void KeepViewsNamed(const ZQNameList& viewNames, VUIRecord& vui) {
  std::unordered_set<std::string_view> names;
  for (const auto& name : Items(viewNames)) names.insert(TextOf(name));
  KeepOnly(vui.views, [&](const ZQViewStruct& view) { return names.contains(TextOf(view.viewName)); });

  std::set<uint32_t> ids;  // Not hashed: the document could choose ids that all collide.
  for (const ZQViewStruct& view : Items(vui.views)) ids.insert(view.viewId);
  for (ZQFieldStruct& field : Items(vui.fields)) {
    // With only view 2 kept, a field shown in views 1 and 2 keeps one instance, and a field shown
    // in view 1 alone is left with none.
    KeepOnly(field.displayInstanceList,
             [&](const ZQDisplayInstance& instance) { return ids.contains(instance.viewId); });
  }
  // This also drops a field that had no display instance to begin with.
  KeepOnly(vui.fields, [](const ZQFieldStruct& field) { return field.displayInstanceList.count > 0; });
}

}  // namespace

Role ZQXMLViewListHandler::StartElement(Token token) {
  // Comes before CurrentItem(), which refuses an element that stands outside a view.
  if (token == Token::view) return OpenItem();
  ZQViewStruct& view = CurrentItem();
  switch (token) {
    case Token::viewID: return AsNumber(view.viewId);
    case Token::viewName: return AsText(view.viewName);
    case Token::vuiType: return AsKeyword(view.vuiType, EnumCategory::VuiType);
    case Token::locale: return AsText(view.locale);
    case Token::properties: return Child<ZQXMLPropListHandler>(view.properties);
    default: return StartHeadElement(*this, token, view);
  }
}

Role ZQXMLVUIHandler::StartObjectElement(Token token) {
  switch (token) {
    case Token::formName: return AsObjectName();
    case Token::modifiedDate: return AsTimestamp(result_.modifiedDate);
    case Token::views: return Child<ZQXMLViewListHandler>(result_.views);
    case Token::fields: return Child<ZQXMLFieldListHandler>(result_.fields);
    default: return Role::Refused();
  }
}

void ZQXMLVUIHandler::EndOwnElement() {
  // Without a matching selection item, or with one that names no views, everything stays.
  const ZQStructItem* item = selection_.Find(ZQ_OBJECT_VUI, record_.name);
  if (item != nullptr && !Items(item->subNames).empty()) KeepViewsNamed(item->subNames, result_);
}

}  // namespace zqxml
