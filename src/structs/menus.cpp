/*
 * States which blocks the menu structures own, once for both freeing and copying. A type field
 * picks the pointer to visit; with an unknown type no pointer is followed, and a copy fails with a
 * message number. FreeZQCharacterMenu reuses this statement, but narrows it to character menus.
 */
#include "zqxml/menus.h"

#include "structs/exports.h"

namespace zqxml {

void VisitOwned(OwnershipVisitor& visitor, ZQCharMenuItem& item) {
  switch (item.itemType) {
    case ZQ_MENU_ITEM_VALUE:
      visitor.Owns(item.value);
      break;
    case ZQ_MENU_ITEM_CHILD_MENU:
      visitor.Owns(item.childMenu);
      break;
    case ZQ_MENU_ITEM_NONE:
      break;
    default:
      visitor.RefuseCopy(ZQ_MSG_BAD_MENU_ITEM_TYPE);
  }
  // Comes after the switch because the releaser skips this zeroing while it still holds a submenu
  // to free: itemType has to survive, so that the next visit finds the link back up through the
  // same case.
  visitor.ZeroWhenFreed(item);
}

void VisitOwned(OwnershipVisitor& visitor, ZQQueryMenu& menu) { visitor.Owns(menu.qualifier); }

void VisitOwned(OwnershipVisitor& visitor, ZQFileMenu& menu) { visitor.Owns(menu.fileName); }

void VisitOwned(OwnershipVisitor& visitor, ZQSQLMenu& menu) { visitor.Owns(menu.sqlCommand); }

void VisitOwned(OwnershipVisitor& visitor, ZQMenuKind5Struct& menu) {
  visitor.Owns(menu.firstText, menu.secondText, menu.firstValues, menu.secondValues, menu.qualifiers);
}

void VisitOwned(OwnershipVisitor& visitor, ZQMenuStruct& menu) {
  switch (menu.menuType) {
    case ZQ_MENU_CHARACTER:
      visitor.Owns(menu.characterMenu);
      break;
    case ZQ_MENU_QUERY:
      visitor.Owns(menu.queryMenu);
      break;
    case ZQ_MENU_FILE:
      visitor.Owns(menu.fileMenu);
      break;
    case ZQ_MENU_SQL:
      visitor.Owns(menu.sqlMenu);
      break;
    case ZQ_MENU_KIND_5:
      visitor.Owns(menu.kind5Menu);
      break;
    case ZQ_MENU_NONE:
    case ZQ_MENU_DATA_DICTIONARY:
      break;
    default:
      visitor.RefuseCopy(ZQ_MSG_BAD_MENU_TYPE);
  }
  visitor.ZeroWhenFreed(menu);
}

}  // namespace zqxml

ZQXML_DEFINE_FREE(ZQMenuStruct)
ZQXML_DEFINE_FREE(ZQCharMenuItem)
ZQXML_DEFINE_FREE(ZQCharMenuItemList)
ZQXML_DEFINE_FREE(ZQMenuKind5Struct)

ZQXML_DEFINE_COPY(ZQMenuStruct)
ZQXML_DEFINE_COPY(ZQCharMenuItem)

void FreeZQCharacterMenu(ZQMenuStruct* menu, uint8_t freeItself) {
  // A menu of another type is marked as empty first, so the switch above follows none of its
  // pointers and its block stays allocated.
  if (menu && menu->menuType != ZQ_MENU_CHARACTER) menu->menuType = ZQ_MENU_NONE;
  zqxml::FreeStructure(menu, freeItself);
}
