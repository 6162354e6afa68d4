/*
 * Declares the escalation writer and its parts, whose rule uses the same action list type as a
 * filter's.
 */
#pragma once

#include "writer/common/object_head.h"
#include "writer/workflow/workflow_head.h"
#include "zqxml/filters.h"
#include "zqxml/schedules.h"

namespace zqxml {

struct EscalationParts {
  const ZQEscalationTimeStruct* time;
  WorkflowForms forms;
  WorkflowRule<ZQFilterActionList> rule;
};

void WriteEscalationObject(Element object, const ObjectHead& head, const EscalationParts& escalation);

}  // namespace zqxml
