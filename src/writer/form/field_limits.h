#pragma once

#include "xml/element.h"
#include "zqxml/field_limits.h"

namespace zqxml {

// The content follows the limits' own type. Readers go by the field's type and would read limits of another kind as
// that type's defaults, so such limits are left out. Those of the same kind read back under the field's type.
void AddFieldLimits(Element definition, ZQDataType fieldType, const ZQFieldLimitStruct& limits);

}  // namespace zqxml
