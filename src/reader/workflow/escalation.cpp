/*
 * Reads an escalation into its record: name, time and two action lists here, condition and head
 * through the shared function. The actions go through the handler that filters use.
 */
#include "reader/workflow/escalation.h"

#include "reader/common/schedule.h"
#include "reader/workflow/filter_action_list.h"
#include "reader/workflow/workflow_head.h"

namespace zqxml {

Role ZQXMLEscalationHandler::StartObjectElement(Token token) {
  // That handler takes the message as an argument, so it can report an escalation's action as
  // such.
  constexpr Message kEmptyAction = Message::BadEscalationAction;
  switch (token) {
    case Token::escalationName: return AsObjectName();
    case Token::escalationTime: return Child<ZQXMLEscalationTimeHandler>(result_.escalationTime);
    case Token::ifActions: return Child<ZQXMLFilterActionListHandler>(result_.ifActions, kEmptyAction);
    case Token::elseActions: return Child<ZQXMLFilterActionListHandler>(result_.elseActions, kEmptyAction);
    default: return StartConditionOrHeadElement(*this, token, result_.condition, result_.head);
  }
}

}  // namespace zqxml
