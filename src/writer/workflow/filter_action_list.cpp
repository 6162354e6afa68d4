/*
 * Writes the action lists of filters and escalations. Both public functions pass through
 * WriteActionList, which adds one action element per item, and WriteAction, which picks the child
 * element by the kind of action. The message for an unknown kind is handed down all the way, as it
 * is the only thing that differs between the two. Bodies shared with active links come from
 * shared_actions.h.
 */
#include "writer/workflow/filter_action_list.h"

#include "util/exception.h"
#include "writer/common/optional_parts.h"
#include "writer/workflow/shared_actions.h"

namespace zqxml {
namespace {

void WriteMailOptions(Element notify, const ZQNotifyMailOptions& mail) {
  AddIfGiven(notify, Token::from, mail.from);
  AddIfGiven(notify, Token::replyTo, mail.replyTo);
  AddIfGiven(notify, Token::cc, mail.cc);
  AddIfGiven(notify, Token::bcc, mail.bcc);
  AddIfGiven(notify, Token::organization, mail.organization);
  AddIfGiven(notify, Token::mailboxName, mail.mailboxName);
  AddIfGiven(notify, Token::headerTemplate, mail.headerTemplate);
  AddIfGiven(notify, Token::contentTemplate, mail.contentTemplate);
  AddIfGiven(notify, Token::footerTemplate, mail.footerTemplate);
}

// Peers expect the blank after each of these ids.
void WriteNotifyFields(Element parent, const ZQInternalIDList& fields) {
  // The IDs 7 and 8 become two fieldID elements with the texts "7 " and "8 ".
  for (const uint32_t id : Items(fields)) parent.AddText(Token::fieldID, FormatUnsigned(id) + ' ');
}

void WriteNotify(Element parent, const ZQNotifyStruct& notify) {
  parent.AddText(Token::user, notify.user);
  // This text goes through AddIfNotEmpty, while user and subject are written with a plain AddText
  // and have no such test.
  AddIfNotEmpty(parent, Token::notifyText, notify.notifyText);
  parent.AddSigned(Token::priority, notify.priority);
  parent.AddSigned(Token::mechanism, notify.mechanism);
  parent.AddSigned(Token::mechanismXRef, notify.mechanismXRef);
  parent.AddText(Token::subject, notify.subject);
  parent.AddSigned(Token::behavior, notify.behavior);
  parent.AddSigned(Token::permission, notify.permission);
  // The pointer is tested here because WriteMailOptions takes a reference. Its elements land
  // directly in the notify element, between permission and fieldIncludeType, with no element of
  // their own around them.
  if (notify.mailOptions != nullptr) WriteMailOptions(parent, *notify.mailOptions);
  parent.AddKeyword(Token::fieldIncludeType, EnumCategory::FieldIncludeType, notify.fieldIncludeType);
  AddIfHasItems(parent, Token::fieldIDList, &notify.fieldIds, WriteNotifyFields);
}

// Only the member that belongs to action.action is read. Each case adds its element first and then
// fills it, so a new kind of action needs a case here, and escalations get it too.
void WriteAction(Element parent, const ZQFilterActionStruct& action, Message ifUnknown) {
  switch (action.action) {
    case ZQ_FILTER_ACTION_NOTIFY:
      WriteNotify(parent.Add(Token::notify), action.notify);
      break;
    case ZQ_FILTER_ACTION_MESSAGE:
      // The category selects the words for a filter's message types; active links call the same
      // function with their own category.
      WriteMessage(parent.Add(Token::message), EnumCategory::FilterMessageType, action.message);
      break;
    case ZQ_FILTER_ACTION_LOG_TO_FILE:
      parent.Add(Token::logToFile).AddText(Token::fileName, action.logFileName);
      break;
    case ZQ_FILTER_ACTION_SET_FIELDS:
      WriteSetFields(parent.Add(Token::setFields), action.setFields);
      break;
    case ZQ_FILTER_ACTION_RUN_PROCESS:
      parent.Add(Token::runProcess).AddText(Token::command, action.command);
      break;
    case ZQ_FILTER_ACTION_PUSH_FIELDS:
      WritePushFields(parent.Add(Token::pushFields), action.pushFields);
      break;
    case ZQ_FILTER_ACTION_SQL:
      WriteSQLAction(parent.Add(Token::sql), action.sql);
      break;
    case ZQ_FILTER_ACTION_GOTO:
      WriteExecutionOrder(parent.Add(Token::goto_), action.gotoAction);
      break;
    case ZQ_FILTER_ACTION_CALL_GUIDE:
      WriteCallGuide(parent.Add(Token::callGuide), action.callGuide);
      break;
    case ZQ_FILTER_ACTION_EXIT_GUIDE:
      // Any number other than 0 counts as true.
      parent.Add(Token::exitGuide).AddFlag(Token::closeAll, action.closeAll != 0);
      break;
    case ZQ_FILTER_ACTION_GOTO_GUIDE:
      parent.Add(Token::gotoGuide).AddText(Token::label, action.label);
      break;
    case ZQ_FILTER_ACTION_SERVICE:
      WriteServiceAction(parent.Add(Token::svcAction), action.svcAction);
      break;
    default:
      // By now the caller has added the empty action element, and it stays in the tree along with
      // the actions before it.
      throw ZQXMLException(ifUnknown);
  }
}

void WriteActionList(Element parent, const ZQFilterActionList& actions, Message ifUnknown) {
  // Actions keep their list order, and an empty list adds nothing to the parent.
  for (const ZQFilterActionStruct& action : Items(actions)) WriteAction(parent.Add(Token::action), action, ifUnknown);
}

}  // namespace

void WriteFilterActionList(Element parent, const ZQFilterActionList& actions) {
  WriteActionList(parent, actions, Message::BadFilterAction);
}

void WriteEscalationActionList(Element parent, const ZQFilterActionList& actions) {
  WriteActionList(parent, actions, Message::BadEscalationAction);
}

}  // namespace zqxml
