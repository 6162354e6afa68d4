#pragma once

#include "xml/element.h"
#include "zqxml/field_limits.h"

namespace zqxml {

// The content follows the limits' own type. Readers go by the field's type: limits of the same kind read back whole
// under it, and those of a related kind through the elements that the two share, such as a range or a maximum length.
// Limits that would read as the defaults of the field's type, or be refused for it, are left out.
void AddFieldLimits(Element definition, ZQDataType fieldType, const ZQFieldLimitStruct& limits);

}  // namespace zqxml
