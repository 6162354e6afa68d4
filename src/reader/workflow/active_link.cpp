/*
 * Reads an active link into its record by giving each child element a role: a plain value goes
 * straight into a member, a nested structure gets a handler of its own. Elements not listed here
 * go on to the function shared with filters and escalations.
 */
#include "reader/workflow/active_link.h"

#include "reader/common/lists.h"
#include "reader/workflow/link_action_list.h"
#include "reader/workflow/support_files.h"
#include "reader/workflow/workflow_head.h"

namespace zqxml {

Role ZQXMLActLinkHandler::StartObjectElement(Token token) {
  // Both branches fail with this message when one of their actions has no kind.
  constexpr Message kEmptyAction = Message::BadActiveLinkAction;
  switch (token) {
    case Token::activeLinkName: return AsObjectName();
    case Token::executionOrder: return AsNumber(result_.executionOrder);
    case Token::accessList: return Child<ZQXMLInternalIDListHandler>(result_.accessList);
    case Token::addAccessList: return Child<ZQXMLInternalIDListHandler>(result_.addAccessList);
    case Token::executeOn: return AsMask(result_.executeOn, EnumCategory::ActiveLinkExecuteOn);
    case Token::controlFieldID: return AsNumber(result_.controlFieldID);
    case Token::focusFieldID: return AsNumber(result_.focusFieldID);
    case Token::ifActions: return Child<ZQXMLActLinkActionListHandler>(result_.ifActions, kEmptyAction);
    case Token::elseActions: return Child<ZQXMLActLinkActionListHandler>(result_.elseActions, kEmptyAction);
    case Token::supportFileList: return Child<ZQXMLSupportFileListHandler>(result_.supportFileList);
    case Token::errorHandlerOptions: return AsNumber(result_.errorHandlerOptions);
    case Token::errorHandlerName: return AsText(result_.errorHandlerName);
    // Whatever the switch doesn't list is left to the shared function, so an element that only
    // links have needs a case above.
    default: return StartConditionOrHeadElement(*this, token, result_.condition, result_.head);
  }
}

}  // namespace zqxml
