#pragma once

#include <cstdint>

#include "xml/element.h"
#include "zqxml/lists.h"

namespace zqxml {

// What every kind of object has. Here and in the other structures of parts, a null pointer is an absent part and
// everything is borrowed from the caller.
struct ObjectHead {
  const char* name;
  const char* owner;
  const char* lastModifiedBy;
  const uint32_t* modifiedDate;
  const char* helpText;
  const char* changeHistory;
  const ZQPropList* objectProperties;
};

// The usual order. Menus, images, fields and views each have one of their own.
void WriteObjectHead(Element object, Token nameElement, const ObjectHead& head);

void AddObjectProperties(Element object, const ZQPropList* properties);

}  // namespace zqxml
