#pragma once

#include "xml/element.h"
#include "zqxml/filters.h"

namespace zqxml {

// The two differ in the number that an unknown kind of action throws: Message::BadFilterAction or BadEscalationAction.
void WriteFilterActionList(Element parent, const ZQFilterActionList& actions);
void WriteEscalationActionList(Element parent, const ZQFilterActionList& actions);

}  // namespace zqxml
