#pragma once

#include "reader/handler.h"
#include "reader/records.h"

namespace zqxml {

// The elements that filters, active links and escalations share.
Role StartConditionOrHeadElement(ZQXMLBaseHandler& handler, Token token, WorkflowCondition& condition,
                                 ObjectHead& head);

}  // namespace zqxml
