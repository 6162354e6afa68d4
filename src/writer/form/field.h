#pragma once

#include "xml/element.h"
#include "zqxml/fields.h"

namespace zqxml {

// Fills a "field", alone or in a form. Throws Message::BadDataType for a type that the format has no definition for.
void WriteFieldObject(Element object, const ZQFieldStruct& field);

}  // namespace zqxml
