#pragma once

#include <cstdint>

#include "xml/element.h"
#include "zqxml/forms.h"

namespace zqxml {

// Some views of a form, and how its fields look in them.
struct VuiParts {
  const char* formName;
  const ZQViewList* views;
  const ZQFieldList* fields;
  const uint32_t* modifiedDate;
};

void WriteVuiObject(Element object, const VuiParts& vui);

// Fills the "views" of a form or of a VUI object.
void WriteViewList(Element parent, const ZQViewList& views);

}  // namespace zqxml
