#pragma once

#include "xml/element.h"
#include "zqxml/field_limits.h"

namespace zqxml {

// The content follows the limits' own type. Readers go by the field's type, so limits that they would refuse for it
// are left out.
void AddFieldLimits(Element definition, ZQDataType fieldType, const ZQFieldLimitStruct& limits);

}  // namespace zqxml
