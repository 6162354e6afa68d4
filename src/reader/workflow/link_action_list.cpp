/*
 * Reads the actions in the two branches of an active link. StartElement turns an element into a
 * kind and a place for its data: Become sets the kind, then a child handler fills the member. The
 * handlers come partly from the shared actions, which filters use too, and partly from those of
 * active links alone. Running a process is a single text and goes by Announce and Confirm instead.
 */
#include "reader/workflow/link_action_list.h"

#include "reader/common/assignment_sources.h"
#include "reader/workflow/link_actions.h"
#include "reader/workflow/ole.h"
#include "reader/workflow/shared_actions.h"

namespace zqxml {

Role ZQXMLActLinkActionListHandler::StartElement(Token token) {
  switch (token) {
    case Token::action: return OpenAction();
    case Token::macro: return Child<ZQXMLActionMacroHandler>(Become(ZQ_LINK_ACTION_MACRO).macro);
    case Token::setFields: return Child<ZQXMLActionSetFieldListHandler>(Become(ZQ_LINK_ACTION_SET_FIELDS).setFields);
    case Token::runProcess: return Announce(ZQ_LINK_ACTION_RUN_PROCESS);
    // After a runProcess element, Confirm finds the kind already announced and only writes it to
    // the item. Without one it announces the kind first, which fails if the action already has
    // another, say a macro.
    case Token::command: return AsText(Confirm(ZQ_LINK_ACTION_RUN_PROCESS).command);
    case Token::message: return Child<ZQXMLActionActLinkMsgHandler>(Become(ZQ_LINK_ACTION_MESSAGE).message);
    case Token::changeField:
      return Child<ZQXMLActionChangeFieldHandler>(Become(ZQ_LINK_ACTION_CHANGE_FIELD).changeField);
    case Token::dde: return Child<ZQXMLActionDDEHandler>(Become(ZQ_LINK_ACTION_DDE).dde);
    case Token::pushFields:
      return Child<ZQXMLActionPushFieldListHandler>(Become(ZQ_LINK_ACTION_PUSH_FIELDS).pushFields);
    case Token::sql: return Child<ZQXMLActionSQLHandler>(Become(ZQ_LINK_ACTION_SQL).sql);
    case Token::oleAutomation: return Child<ZQXMLActionOLEHandler>(Become(ZQ_LINK_ACTION_OLE_AUTOMATION).oleAutomation);
    case Token::openWindow: return Child<ZQXMLActionOpenWindowHandler>(Become(ZQ_LINK_ACTION_OPEN_WINDOW).openWindow);
    case Token::commitChanges:
      return Child<ZQXMLActionCommitChangesHandler>(Become(ZQ_LINK_ACTION_COMMIT_CHANGES).commitFormName);
    // Fills the same closeAll member as exitGuide does, so the kind alone tells the two actions
    // apart.
    case Token::closeWindow: return Child<ZQXMLActionCloseWindowHandler>(Become(ZQ_LINK_ACTION_CLOSE_WINDOW).closeAll);
    case Token::callGuide: return Child<ZQXMLActionCallGuideHandler>(Become(ZQ_LINK_ACTION_CALL_GUIDE).callGuide);
    case Token::exitGuide: return Child<ZQXMLActionExitGuideHandler>(Become(ZQ_LINK_ACTION_EXIT_GUIDE).closeAll);
    case Token::gotoGuide: return Child<ZQXMLActionGotoGuideHandler>(Become(ZQ_LINK_ACTION_GOTO_GUIDE).label);
    case Token::wait: return Child<ZQXMLActionWaitHandler>(Become(ZQ_LINK_ACTION_WAIT).continueButtonLabel);
    case Token::goto_: return Child<ZQXMLActionGotoHandler>(Become(ZQ_LINK_ACTION_GOTO).gotoAction);
    case Token::svcAction: return Child<ZQXMLActionServiceHandler>(Become(ZQ_LINK_ACTION_SERVICE).svcAction);
    default: return Role::Refused();
  }
}

}  // namespace zqxml
