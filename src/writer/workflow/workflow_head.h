// What filters, escalations and active links have in common.
#pragma once

#include <cstdint>

#include "writer/common/optional_parts.h"
#include "writer/common/qualification.h"
#include "zqxml/objects.h"

namespace zqxml {

// The forms that an object is attached to, and those that are to be added.
struct WorkflowForms {
  const ZQWorkflowConnectStruct* connected;
  const ZQWorkflowConnectStruct* added;
};

template <class ActionList>
struct WorkflowRule {
  const uint32_t* enabled;
  const ZQQualifierStruct* runIfQualification;
  const ActionList* ifActions;
  const ActionList* elseActions;
};

struct ErrorHandler {
  const uint32_t* options;
  const char* name;
};

void AddForms(Element object, const WorkflowForms& forms);
void AddErrorHandler(Element object, const ErrorHandler& handler);

template <class ActionList>
void AddRule(Element object, const WorkflowRule<ActionList>& rule, void (&writeActions)(Element, const ActionList&)) {
  AddFlagIfGiven(object, Token::enabled, rule.enabled);
  AddQualificationIfAny(object, Token::runIfQualification, kInObject, rule.runIfQualification);
  AddIfHasItems(object, Token::ifActions, rule.ifActions, writeActions);
  AddIfHasItems(object, Token::elseActions, rule.elseActions, writeActions);
}

}  // namespace zqxml
