// Filters, escalations and active links.
#pragma once

#include <cstdint>

#include "writer/common/object_head.h"
#include "zqxml/active_links.h"
#include "zqxml/filters.h"
#include "zqxml/objects.h"
#include "zqxml/schedules.h"

namespace zqxml {

// The forms that an object is attached to, and those that are to be added.
struct WorkflowForms {
  // Written as workflowConnect; null or a list without forms writes no element.
  const ZQWorkflowConnectStruct* connected;
  // Written as addWorkflowConnect under the same conditions.
  const ZQWorkflowConnectStruct* added;
};

// The condition and the two branches of an object. It is a template because filters and
// escalations use ZQFilterActionList while active links use ZQActLinkActionList.
template <class ActionList>
struct WorkflowRule {
  // A pointer, so that a given zero differs from a value not given. The struct does not own what
  // it points to, which must last until the write is done.
  const uint32_t* enabled;
  const ZQQualifierStruct* runIfQualification;
  const ActionList* ifActions;
  const ActionList* elseActions;
};

struct ErrorHandler {
  const uint32_t* options;
  const char* name;
};

struct FilterParts {
  const uint32_t* executionOrder;
  WorkflowForms forms;
  const uint32_t* executeOn;
  WorkflowRule<ZQFilterActionList> rule;
  ErrorHandler errorHandler;
};

// Unlike the other two kinds, this has no execution order, mask or error handler, and its rule
// reuses the filter action list.
struct EscalationParts {
  const ZQEscalationTimeStruct* time;
  WorkflowForms forms;
  WorkflowRule<ZQFilterActionList> rule;
};

struct ActiveLinkParts {
  const uint32_t* executionOrder;
  WorkflowForms forms;
  const ZQInternalIDList* accessList;
  const ZQInternalIDList* addAccessList;
  const uint32_t* executeOn;
  const uint32_t* controlFieldId;
  const uint32_t* focusFieldId;
  WorkflowRule<ZQActLinkActionList> rule;
  const ZQSupportFileList* supportFiles;
  ErrorHandler errorHandler;
};

void WriteFilterObject(Element object, const ObjectHead& head, const FilterParts& filter);
void WriteEscalationObject(Element object, const ObjectHead& head, const EscalationParts& escalation);
void WriteActiveLinkObject(Element object, const ObjectHead& head, const ActiveLinkParts& link);

}  // namespace zqxml
