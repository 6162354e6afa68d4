/*
 * Reads the data of the actions that only active links have. Each StartElement maps an element to
 * a member of the result and refuses those it doesn't know. The macro handler also keeps state: it
 * buffers the name and value of a parameter, appends the parameter when its element ends, and
 * passes the collected parameters on through their list.
 */
#include "reader/workflow/link_actions.h"

#include "reader/common/assignment.h"
#include "reader/common/lists.h"
#include "reader/common/qualification.h"

namespace zqxml {

Role ZQXMLActionMacroHandler::StartElement(Token token) {
  switch (token) {
    case Token::macroName: return AsText(result_.macroName);
    case Token::macroText: return AsText(result_.macroText);
    // The list takes the parameters collected in parameters_. One that comes after the list has
    // ended stays behind, and EndOwnElement then fails.
    case Token::macroParameterList: return parameters_.AsItemsOf(result_);
    case Token::macroParameter: return OpenParameter();
    case Token::name: return AsText(parameterName_);
    case Token::value: return AsText(parameterValue_);
    default: return Role::Refused();
  }
}

Role ZQXMLActionMacroHandler::OpenParameter() {
  // The buffers outlive the parameter. Uncleared, they would hand an old value to a parameter that
  // has only a name: after a=1, a lone b would become b=1.
  parameterName_.clear();
  parameterValue_.clear();
  // Runs when the parameter's element ends, so name and value may come in either order.
  return Role::Group([this] {
    ZQMacroParm& parameter = parameters_.Append();
    CopyBounded(parameter.name, parameterName_);
    // The item needs a text of its own, because the next parameter reuses the buffer.
    parameter.value = DuplicateText(parameterValue_);
  });
}

Role ZQXMLActionActLinkMsgHandler::StartElement(Token token) {
  // Handled here because the shared function, which filter messages use as well, refuses this
  // element.
  if (token == Token::usePromptPane) return AsFlag(result_.usePromptPane);
  return StartMessageElement(token, result_, EnumCategory::ActiveLinkMessageType);
}

Role ZQXMLActionChangeFieldHandler::StartElement(Token token) {
  switch (token) {
    case Token::option: return AsNumber(result_.option);
    case Token::fieldID: return AsNumber(result_.fieldId);
    case Token::menuNameReference: return AsText(result_.menuNameReference);
    case Token::propertyList: return Child<ZQXMLPropListHandler>(result_.propertyList);
    case Token::focus: return AsKeyword(result_.focus, EnumCategory::Focus);
    case Token::accessOption: return AsKeyword(result_.accessOption, EnumCategory::AccessOption);
    default: return Role::Refused();
  }
}

Role ZQXMLActionOpenWindowHandler::StartElement(Token token) {
  switch (token) {
    case Token::serverName: return AsText(result_.serverName);
    case Token::formName: return AsText(result_.formName);
    case Token::viewLabel: return AsText(result_.viewLabel);
    case Token::showCloseButton: return AsFlag(result_.showCloseButton);
    case Token::inputFieldList: return Child<ZQXMLFieldAssignListHandler>(result_.inputFields);
    case Token::outputFieldList: return Child<ZQXMLFieldAssignListHandler>(result_.outputFields);
    case Token::windowMode: return AsKeyword(result_.windowMode, EnumCategory::WindowMode);
    case Token::targetLocation: return AsText(result_.targetLocation);
    case Token::qualification: return Child<ZQXMLQualHandler>(result_.qualification);
    case Token::noMatchContinue: return AsFlag(result_.noMatchContinue);
    case Token::suppressEmptyList: return AsFlag(result_.suppressEmptyList);
    // The same handler as for a message action, so usePromptPane is accepted inside a window's
    // message too.
    case Token::message: return Child<ZQXMLActionActLinkMsgHandler>(result_.message);
    case Token::pollingInterval: return AsNumber(result_.pollingInterval);
    case Token::reportString: return AsText(result_.reportString);
    case Token::sortList: return Child<ZQXMLSortListHandler>(result_.sortList);
    default: return Role::Refused();
  }
}

Role ZQXMLActionCommitChangesHandler::StartElement(Token token) {
  return token == Token::formName ? AsText(result_) : Role::Refused();
}

Role ZQXMLActionWaitHandler::StartElement(Token token) {
  return token == Token::continueButtonLabel ? AsText(result_) : Role::Refused();
}

}  // namespace zqxml
