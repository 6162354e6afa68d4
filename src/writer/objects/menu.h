#pragma once

#include <cstdint>

#include "writer/common/object_head.h"
#include "zqxml/menus.h"

namespace zqxml {

struct MenuParts {
  const uint32_t* refreshCode;
  const ZQMenuStruct* definition;
};

// Throws Message::BadMenuType without a definition, for an unknown type, and for a submenu that is no list of items.
void WriteMenuObject(Element object, const ObjectHead& head, const MenuParts& menu);

}  // namespace zqxml
