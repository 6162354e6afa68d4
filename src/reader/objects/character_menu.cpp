#include "reader/objects/character_menu.h"

#include "structs/items.h"
#include "util/depth_limits.h"

namespace zqxml {

ZQXMLMenuCharHandler::ZQXMLMenuCharHandler(ZQXMLHandlerContext& context, ZQMenuStruct& menu) : Handler(context, menu) {
  menu.menuType = ZQ_MENU_CHARACTER;
}

Role ZQXMLMenuCharHandler::StartElement(Token token) {
  switch (token) {
    case Token::menuItem: return OpenItem();
    case Token::menuItems: return OpenItemList();
    case Token::itemLabel: return AsText(CurrentItem().label);
    case Token::itemValue: return AsText(CurrentItemAs(ZQ_MENU_ITEM_VALUE).value);
    default: return Role::Refused();
  }
}

void ZQXMLMenuCharHandler::EndOwnElement() { ShrinkToFit(result_.characterMenu); }

// An item inside another belongs to that one's menu, with or without "menuItems" between them.
Role ZQXMLMenuCharHandler::OpenItem() {
  Require(openItems_.size() < kMaxOpenMenuItems);
  openItems_.push_back(&AppendItem(openItems_.empty() ? result_.characterMenu : ChildItems()));
  return Role::Group([this] {
    if (CurrentItem().itemType == ZQ_MENU_ITEM_CHILD_MENU) ShrinkToFit(ChildItems());
    openItems_.pop_back();
  });
}

// A wrapper, but inside an item it gives that item a menu even when it is empty.
Role ZQXMLMenuCharHandler::OpenItemList() {
  if (!openItems_.empty()) ChildItems();
  return Role::Group();
}

ZQCharMenuItem& ZQXMLMenuCharHandler::CurrentItem() {
  Require(!openItems_.empty());
  return *openItems_.back();
}

ZQCharMenuItem& ZQXMLMenuCharHandler::CurrentItemAs(uint32_t itemType) {
  ZQCharMenuItem& item = CurrentItem();
  Require(item.itemType == ZQ_MENU_ITEM_NONE || item.itemType == itemType);
  item.itemType = itemType;
  return item;
}

ZQCharMenuItemList& ZQXMLMenuCharHandler::ChildItems() {
  ZQMenuStruct& menu = BlockOf(CurrentItemAs(ZQ_MENU_ITEM_CHILD_MENU).childMenu);
  menu.menuType = ZQ_MENU_CHARACTER;
  return menu.characterMenu;
}

}  // namespace zqxml
