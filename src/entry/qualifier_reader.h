#pragma once

#include "xml/dom.h"
#include "zqxml/qualifications.h"

namespace zqxml {

// Reads the condition inside the element. The target starts all zero and can be released after a failure.
void ReadQualifierStruct(const DomElement& holder, ZQQualifierStruct& qualifier);

}  // namespace zqxml
