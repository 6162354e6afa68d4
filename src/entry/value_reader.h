// The constants of a qualification. The targets start all zero and can be released after a failure.
#pragma once

#include "xml/dom.h"
#include "zqxml/values.h"

namespace zqxml {

// Of several typed children the last counts; without any the value is null.
void ReadValueElement(const DomElement& element, ZQValueStruct& value);

void ReadValueList(const DomElement& element, ZQValueList& list);

}  // namespace zqxml
