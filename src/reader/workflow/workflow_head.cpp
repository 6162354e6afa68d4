/*
 * Reads the elements that active links, filters and escalations have in common. Their handlers
 * pass on what they don't know themselves; the condition is tried first, and what is left goes to
 * the function for the head.
 */
#include "reader/workflow/workflow_head.h"

#include "reader/common/object_head.h"
#include "reader/common/qualification.h"
#include "structs/items.h"

namespace zqxml {
namespace {

// The forms that a piece of workflow is attached to. Without any, the structure stays empty.
class ZQXMLWorkflowConnectHandler final : public Handler<ZQWorkflowConnectStruct> {
 public:
  using Handler::Handler;

  Role StartElement(Token token) override {
    switch (token) {
      case Token::formNameList: return Role::Group();
      case Token::formName:
        // Set with a form name and not with formNameList, so that an empty list leaves the
        // structure empty. Later names set the same type again.
        result_.type = ZQ_WORKFLOW_CONNECT_FORM_LIST;
        return AsText(AppendItem(BlockOf(result_.formList)));
      default: return Role::Refused();
    }
  }
};

}  // namespace

// The handler is passed in because Child is a member of it; the enabled flag needs only its
// target.
Role StartConditionOrHeadElement(ZQXMLBaseHandler& handler, Token token, WorkflowCondition& condition,
                                 ObjectHead& head) {
  switch (token) {
    case Token::workflowConnect: return handler.Child<ZQXMLWorkflowConnectHandler>(condition.workflowConnect);
    case Token::addWorkflowConnect: return handler.Child<ZQXMLWorkflowConnectHandler>(condition.addWorkflowConnect);
    case Token::enabled: return AsFlag(condition.enabled);
    case Token::runIfQualification: return handler.Child<ZQXMLQualHandler>(condition.runIfQualification);
    default: return StartHeadElement(handler, token, head);
  }
}

}  // namespace zqxml
