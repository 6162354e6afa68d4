#pragma once

#include "xml/element.h"
#include "zqxml/forms.h"

namespace zqxml {

// Nothing for null and for a form without a type. Throws Message::BadKeyword for an unknown type.
void AddCompoundForm(Element form, const ZQCompoundFormInfo* compound);

}  // namespace zqxml
