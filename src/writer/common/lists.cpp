/*
 * Turns each item of a list into a child of the given element, in list order. An empty list writes
 * nothing, so whether an empty list element appears is up to the caller. The common signature lets
 * a function be passed to AddIfHasItems, as WritePropList is.
 */
#include "writer/common/lists.h"

#include "structs/items.h"
#include "writer/common/value.h"

namespace zqxml {

void WriteFieldPermissionList(Element parent, const ZQPermissionList& list) {
  for (const ZQPermissionStruct& item : Items(list)) {
    const Element permission = parent.Add(Token::modifyPermission);
    permission.AddSigned(Token::groupID, item.groupId);
    permission.AddKeyword(Token::modifyRights, EnumCategory::ModifyRights, item.rights, Token::none);
  }
}

// Rights are looked up in a different category from those of fields, so the two functions cannot
// share one lookup.
void WriteViewPermissionList(Element parent, const ZQPermissionList& list) {
  for (const ZQPermissionStruct& item : Items(list)) {
    const Element permission = parent.Add(Token::viewPermission);
    permission.AddSigned(Token::groupID, item.groupId);
    permission.AddKeyword(Token::viewRights, EnumCategory::ViewRights, item.rights, Token::none);
  }
}

// The numbers stand directly under the parent, with no element around each group.
void WriteGroupList(Element parent, const ZQInternalIDList& groups) {
  for (const uint32_t group : Items(groups)) parent.AddSigned(Token::groupID, group);
}

void WriteSortList(Element parent, const ZQSortList& list) {
  for (const ZQSortStruct& key : Items(list)) {
    const Element sort = parent.Add(Token::sort);
    sort.AddSigned(Token::fieldID, key.fieldId);
    sort.AddKeyword(Token::sortOrder, EnumCategory::SortOrder, key.sortOrder, Token::descending);
  }
}

void WritePropList(Element parent, const ZQPropList& list) {
  for (const ZQPropStruct& item : Items(list)) {
    const Element property = parent.Add(Token::property);
    // Throws Message::BadDataType for a value of unknown type, which ends the whole list.
    WriteValueElement(property.Add(Token::value), item.value);
    property.AddSigned(Token::tag, item.tag);
  }
}

}  // namespace zqxml
