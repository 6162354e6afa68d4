/*
 * Reads a filter into its record. Numbers, masks and texts go straight into members, both action
 * lists use one handler, and the elements of condition and head are left to the function that
 * active links and escalations call too.
 */
#include "reader/workflow/filter.h"

#include "reader/workflow/filter_action_list.h"
#include "reader/workflow/workflow_head.h"

namespace zqxml {

Role ZQXMLFilterHandler::StartObjectElement(Token token) {
  switch (token) {
    case Token::filterName: return AsObjectName();
    case Token::executionOrder: return AsNumber(result_.executionOrder);
    case Token::executeOn: return AsMask(result_.executeOn, EnumCategory::FilterExecuteOn);
    // The message tells a filter's bad action from an escalation's, which the same handler reads.
    case Token::ifActions: return Child<ZQXMLFilterActionListHandler>(result_.ifActions, Message::BadFilterAction);
    case Token::elseActions: return Child<ZQXMLFilterActionListHandler>(result_.elseActions, Message::BadFilterAction);
    case Token::errorHandlerOptions: return AsNumber(result_.errorHandlerOptions);
    case Token::errorHandlerName: return AsText(result_.errorHandlerName);
    default: return StartConditionOrHeadElement(*this, token, result_.condition, result_.head);
  }
}

}  // namespace zqxml
