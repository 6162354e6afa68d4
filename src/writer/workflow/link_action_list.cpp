/*
 * Writes the action list of an active link. WriteActiveLinkActionList adds one action element per
 * item, and WriteAction picks the child element by the kind of action and fills it. Larger bodies
 * have their own function here, OLE automation is in ole.h, and the kinds that filters have as
 * well mostly use shared functions. An unknown kind throws and leaves the elements added so far in
 * place.
 */
#include "writer/workflow/link_action_list.h"

#include "util/exception.h"
#include "writer/common/assignment.h"
#include "writer/common/lists.h"
#include "writer/common/optional_parts.h"
#include "writer/common/qualification.h"
#include "writer/workflow/ole.h"
#include "writer/workflow/shared_actions.h"

namespace zqxml {
namespace {

void WriteMacro(Element parent, const ZQMacroStruct& macro) {
  parent.AddText(Token::macroName, macro.macroName);
  parent.AddText(Token::macroText, macro.macroText);
  // The list element is added before the loop, so it is there even when no parameter has a value.
  const Element list = parent.Add(Token::macroParameterList);
  for (const ZQMacroParm& item : Items(macro)) {
    // Parameters with an empty value are dropped along with their names: the values "a", "" and
    // "c" give two macroParameter elements.
    if (TextOf(item.value).empty()) continue;
    const Element parameter = list.Add(Token::macroParameter);
    parameter.AddText(Token::name, item.name);
    parameter.AddText(Token::value, item.value);
  }
}

// Adds the prompt pane flag to the shared message body. Filters call WriteMessage directly and so
// have no such flag. The message inside an open window action comes through here too.
void WriteMessageAction(Element parent, const ZQMessageStruct& message) {
  WriteMessage(parent, EnumCategory::ActiveLinkMessageType, message);
  parent.AddFlag(Token::usePromptPane, message.usePromptPane != 0);
}

void WriteChangeField(Element parent, const ZQChangeFieldStruct& change) {
  parent.AddSigned(Token::fieldID, change.fieldId);
  AddIfNotEmpty(parent, Token::menuNameReference, change.menuNameReference);
  // The property list element is written in any case, unlike the menu name above, which is left
  // out when empty.
  WritePropList(parent.Add(Token::propertyList), change.propertyList);
  parent.AddKeyword(Token::focus, EnumCategory::Focus, change.focus);
  parent.AddKeyword(Token::accessOption, EnumCategory::AccessOption, change.accessOption);
  parent.AddSigned(Token::option, change.option);
}

// Nearly all parts are written whatever the window mode is, so the elements don't show which of
// them matter for that mode.
void WriteOpenWindow(Element parent, const ZQOpenWindowStruct& window) {
  parent.AddText(Token::serverName, window.serverName);
  parent.AddText(Token::formName, window.formName);
  parent.AddText(Token::viewLabel, window.viewLabel);
  parent.AddFlag(Token::showCloseButton, window.showCloseButton != 0);
  AddInputAndOutputFields(parent, window.inputFields, window.outputFields);
  parent.AddKeyword(Token::windowMode, EnumCategory::WindowMode, window.windowMode);
  parent.AddText(Token::targetLocation, window.targetLocation);
  // The context is entered with the same token as the element that is added, so the two have to
  // change together.
  WriteQualification(parent.Add(Token::qualification), kInAction.Enter(Token::qualification), &window.qualification);
  parent.AddFlag(Token::noMatchContinue, window.noMatchContinue != 0);
  parent.AddFlag(Token::suppressEmptyList, window.suppressEmptyList != 0);
  // The message is a member and not a pointer, so its element is written for each window, even if
  // the message was left blank.
  WriteMessageAction(parent.Add(Token::message), window.message);
  parent.AddSigned(Token::pollingInterval, window.pollingInterval);
  AddIfNotEmpty(parent, Token::reportString, window.reportString);
  WriteSortList(parent.Add(Token::sortList), window.sortList);
}

// Reads only the member that action.action selects. Several kinds share a member, such as closeAll
// for closing a window and for leaving a guide, so a change to its meaning touches both.
void WriteAction(Element parent, const ZQActLinkActionStruct& action) {
  switch (action.action) {
    case ZQ_LINK_ACTION_MACRO:
      WriteMacro(parent.Add(Token::macro), action.macro);
      break;
    case ZQ_LINK_ACTION_SET_FIELDS:
      WriteSetFields(parent.Add(Token::setFields), action.setFields);
      break;
    case ZQ_LINK_ACTION_RUN_PROCESS:
      parent.Add(Token::runProcess).AddText(Token::command, action.command);
      break;
    case ZQ_LINK_ACTION_MESSAGE:
      WriteMessageAction(parent.Add(Token::message), action.message);
      break;
    case ZQ_LINK_ACTION_CHANGE_FIELD:
      WriteChangeField(parent.Add(Token::changeField), action.changeField);
      break;
    case ZQ_LINK_ACTION_DDE:
      WriteDDEAssign(parent.Add(Token::dde), action.dde);
      break;
    case ZQ_LINK_ACTION_PUSH_FIELDS:
      WritePushFields(parent.Add(Token::pushFields), action.pushFields);
      break;
    case ZQ_LINK_ACTION_SQL:
      WriteSQLAction(parent.Add(Token::sql), action.sql);
      break;
    case ZQ_LINK_ACTION_OLE_AUTOMATION:
      WriteOleAutomation(parent.Add(Token::oleAutomation), action.oleAutomation);
      break;
    case ZQ_LINK_ACTION_OPEN_WINDOW:
      WriteOpenWindow(parent.Add(Token::openWindow), action.openWindow);
      break;
    case ZQ_LINK_ACTION_COMMIT_CHANGES:
      parent.Add(Token::commitChanges).AddText(Token::formName, action.commitFormName);
      break;
    case ZQ_LINK_ACTION_CLOSE_WINDOW:
      parent.Add(Token::closeWindow).AddFlag(Token::closeAll, action.closeAll != 0);
      break;
    case ZQ_LINK_ACTION_CALL_GUIDE:
      WriteCallGuide(parent.Add(Token::callGuide), action.callGuide);
      break;
    case ZQ_LINK_ACTION_EXIT_GUIDE:
      parent.Add(Token::exitGuide).AddFlag(Token::closeAll, action.closeAll != 0);
      break;
    case ZQ_LINK_ACTION_GOTO_GUIDE:
      parent.Add(Token::gotoGuide).AddText(Token::label, action.label);
      break;
    case ZQ_LINK_ACTION_WAIT:
      // The wait element is added in any case; only the label in it depends on the text, since a
      // wait without a label is still an action.
      AddIfNotEmpty(parent.Add(Token::wait), Token::continueButtonLabel, action.continueButtonLabel);
      break;
    case ZQ_LINK_ACTION_GOTO:
      WriteExecutionOrder(parent.Add(Token::goto_), action.gotoAction);
      break;
    case ZQ_LINK_ACTION_SERVICE:
      WriteServiceAction(parent.Add(Token::svcAction), action.svcAction);
      break;
    default:
      // The action element around this one was added by the caller before the kind was looked at.
      throw ZQXMLException(Message::BadActiveLinkAction);
  }
}

}  // namespace

void WriteActiveLinkActionList(Element parent, const ZQActLinkActionList& actions) {
  // The order of the list is kept, and no action is skipped or merged.
  for (const ZQActLinkActionStruct& action : Items(actions)) WriteAction(parent.Add(Token::action), action);
}

}  // namespace zqxml
