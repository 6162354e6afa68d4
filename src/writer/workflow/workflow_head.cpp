/*
 * Writes the form lists and the error handler into an object's element, for any kind of workflow
 * object that has them.
 */
#include "writer/workflow/workflow_head.h"

namespace zqxml {
namespace {

void AddWorkflowConnect(Element object, Token name, const ZQWorkflowConnectStruct* connection) {
  // Null and empty lists are left out whole, so a reader never meets a formNameList without names
  // from here.
  if (connection == nullptr || !HasItems(connection->formList)) return;
  const Element list = object.Add(name).Add(Token::formNameList);
  for (const auto& formName : Items(*connection->formList)) list.AddText(Token::formName, formName);
}

}  // namespace

void AddForms(Element object, const WorkflowForms& forms) {
  AddWorkflowConnect(object, Token::workflowConnect, forms.connected);
  AddWorkflowConnect(object, Token::addWorkflowConnect, forms.added);
}

void AddErrorHandler(Element object, const ErrorHandler& handler) {
  // Options and name are passed on separately, so one does not depend on the other.
  AddSignedIfGiven(object, Token::errorHandlerOptions, handler.options);
  AddIfGiven(object, Token::errorHandlerName, handler.name);
}

}  // namespace zqxml
