// Builders of structures that nest as deep as a caller likes, for the tests of depth.
#pragma once

#include <cstddef>

#include "structs/heap.h"
#include "zqxml/zqxml.h"

namespace zqxml::test {

template <class T>
T* OnHeap(const T& content) {
  T* block = NewZeroed<T>();
  *block = content;
  return block;
}

// A value and a menu on each level of a menu, the innermost menu given.
inline ZQMenuStruct ValuesBesideMenus(size_t levels, ZQMenuStruct menu = {.menuType = ZQ_MENU_CHARACTER}) {
  for (size_t level = 0; level < levels; ++level) {
    auto* const items = NewZeroedArray<ZQCharMenuItem>(2);
    items[0] = {.itemType = ZQ_MENU_ITEM_VALUE, .value = DuplicateText("v")};
    items[1] = {.itemType = ZQ_MENU_ITEM_CHILD_MENU, .childMenu = OnHeap(menu)};
    menu = {.menuType = ZQ_MENU_CHARACTER, .characterMenu = {2, items}};
  }
  return menu;
}

// Items within items, each with a menu of its own, the innermost one empty.
inline ZQMenuStruct NestedItems(size_t levels) {
  ZQMenuStruct menu = {.menuType = ZQ_MENU_CHARACTER};
  for (size_t level = 0; level < levels; ++level) {
    ZQCharMenuItem* item = OnHeap(ZQCharMenuItem{.itemType = ZQ_MENU_ITEM_CHILD_MENU, .childMenu = OnHeap(menu)});
    menu = {.menuType = ZQ_MENU_CHARACTER, .characterMenu = {1, item}};
  }
  return menu;
}

}  // namespace zqxml::test
