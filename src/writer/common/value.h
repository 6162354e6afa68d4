#pragma once

#include "xml/element.h"
#include "zqxml/values.h"

namespace zqxml {

// Appends the one element whose name tells the value's type; nothing for the types that only fields have.
// Throws Message::BadDataType for an unknown type.
void WriteValueElement(Element parent, const ZQValueStruct& value);

}  // namespace zqxml
