/*
 * Reads the actions of filters and escalations. An action element opens an item, and the element
 * inside it that names a kind fixes that kind; the data then goes into the matching member,
 * through a child handler or as text. A second kind in the same action is refused, because Become
 * and Announce require that none is set yet.
 */
#include "reader/workflow/filter_action_list.h"

#include "reader/workflow/notify.h"
#include "reader/workflow/shared_actions.h"

namespace zqxml {
namespace {

// Adds nothing to the shared message elements but the filter's own set of message types.
class ZQXMLActionFilterMsgHandler final : public Handler<ZQMessageStruct> {
 public:
  using Handler::Handler;

  Role StartElement(Token token) override {
    return StartMessageElement(token, result_, EnumCategory::FilterMessageType);
  }
};

}  // namespace

Role ZQXMLFilterActionListHandler::StartElement(Token token) {
  switch (token) {
    case Token::action: return OpenAction();
    // Become is evaluated before Child, so the item has its kind even if the element turns out to
    // be empty.
    case Token::notify: return Child<ZQXMLActionNotifyHandler>(Become(ZQ_FILTER_ACTION_NOTIFY).notify);
    case Token::message: return Child<ZQXMLActionFilterMsgHandler>(Become(ZQ_FILTER_ACTION_MESSAGE).message);
    // This alone gives the item no kind: unless a fileName follows, the action counts as empty
    // when the list ends.
    case Token::logToFile: return Announce(ZQ_FILTER_ACTION_LOG_TO_FILE);
    case Token::fileName: return AsText(Confirm(ZQ_FILTER_ACTION_LOG_TO_FILE).logFileName);
    case Token::setFields: return Child<ZQXMLActionSetFieldListHandler>(Become(ZQ_FILTER_ACTION_SET_FIELDS).setFields);
    case Token::runProcess: return Announce(ZQ_FILTER_ACTION_RUN_PROCESS);
    case Token::command: return AsText(Confirm(ZQ_FILTER_ACTION_RUN_PROCESS).command);
    case Token::pushFields:
      return Child<ZQXMLActionPushFieldListHandler>(Become(ZQ_FILTER_ACTION_PUSH_FIELDS).pushFields);
    case Token::sql: return Child<ZQXMLActionSQLHandler>(Become(ZQ_FILTER_ACTION_SQL).sql);
    case Token::goto_: return Child<ZQXMLActionGotoHandler>(Become(ZQ_FILTER_ACTION_GOTO).gotoAction);
    case Token::callGuide: return Child<ZQXMLActionCallGuideHandler>(Become(ZQ_FILTER_ACTION_CALL_GUIDE).callGuide);
    case Token::exitGuide: return Child<ZQXMLActionExitGuideHandler>(Become(ZQ_FILTER_ACTION_EXIT_GUIDE).closeAll);
    case Token::gotoGuide: return Child<ZQXMLActionGotoGuideHandler>(Become(ZQ_FILTER_ACTION_GOTO_GUIDE).label);
    case Token::svcAction: return Child<ZQXMLActionServiceHandler>(Become(ZQ_FILTER_ACTION_SERVICE).svcAction);
    default: return Role::Refused();
  }
}

}  // namespace zqxml
