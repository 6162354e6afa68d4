/*
 * Builds the elements of filters, escalations and active links from an object head and a struct of
 * optional parts. The three public functions at the end set the order of the children: the head
 * comes first, and the helpers above append the parts after it. Most parts pass through a helper
 * that takes a pointer and a writer function, which is why small writers here take their value by
 * const reference, even a plain mask. Forms and the rule with its two action lists are handled the
 * same way for all three kinds.
 */
#include "writer/workflow/workflow.h"

#include "util/base64.h"
#include "writer/common/lists.h"
#include "writer/common/masks.h"
#include "writer/common/optional_parts.h"
#include "writer/common/qualification.h"
#include "writer/workflow/active_link_actions.h"
#include "writer/workflow/filter_actions.h"

namespace zqxml {
namespace {

void AddWorkflowConnect(Element object, Token name, const ZQWorkflowConnectStruct* connection) {
  // Returning before anything is added keeps an empty wrapper out of the document. The test also
  // guards the dereference of formList in the loop.
  if (connection == nullptr || !HasItems(connection->formList)) return;
  // Two levels are made at once, the named element and a formNameList in it; list is the inner
  // one, which receives a formName for each form.
  const Element list = object.Add(name).Add(Token::formNameList);
  for (const auto& formName : Items(*connection->formList)) list.AddText(Token::formName, formName);
}

void AddForms(Element object, const WorkflowForms& forms) {
  // Both lists have the same shape and differ only in the name of the outer element, so either can
  // be present alone.
  AddWorkflowConnect(object, Token::workflowConnect, forms.connected);
  AddWorkflowConnect(object, Token::addWorkflowConnect, forms.added);
}

// ActionList is deduced from both the rule and the writer, so a writer for the wrong kind of
// action list does not compile.
template <class ActionList>
void AddRule(Element object, const WorkflowRule<ActionList>& rule, void (&writeActions)(Element, const ActionList&)) {
  AddFlagIfGiven(object, Token::enabled, rule.enabled);
  AddQualificationIfAny(object, Token::runIfQualification, rule.runIfQualification);
  AddIfHasItems(object, Token::ifActions, rule.ifActions, writeActions);
  AddIfHasItems(object, Token::elseActions, rule.elseActions, writeActions);
}

void AddErrorHandler(Element object, const ErrorHandler& handler) {
  AddSignedIfGiven(object, Token::errorHandlerOptions, handler.options);
  AddIfGiven(object, Token::errorHandlerName, handler.name);
}

void WriteFilterExecuteOn(Element parent, const uint32_t& mask) {
  // Whatever FormatMask returns becomes the text, even when it is empty.
  parent.AppendText(FormatMask(EnumCategory::FilterExecuteOn, mask));
}

// Unlike a filter's, this list is never empty.
void WriteActiveLinkExecuteOn(Element parent, const uint32_t& mask) {
  // Kept in a named string because Text only holds a view of it; AppendText then has the tree keep
  // the characters. When no word results, the keyword none is written instead.
  const std::string words = FormatMask(EnumCategory::ActiveLinkExecuteOn, mask);
  parent.AppendText(words.empty() ? Text(Token::none) : Text(words));
}

void WriteEscalationTime(Element parent, const ZQEscalationTimeStruct& time) {
  // The type decides which member of time is read. An interval becomes a number, a pattern becomes
  // a nested time element, and any other type adds nothing.
  if (time.type == ZQ_ESCALATION_TIME_INTERVAL) {
    parent.AddSigned(Token::interval, time.interval);
  } else if (time.type == ZQ_ESCALATION_TIME_PATTERN) {
    WriteTimePattern(parent.Add(Token::time), time.pattern);
  }
}

// Peers read a file's time but never write it.
void WriteSupportFile(Element parent, const ZQSupportFileStruct& file) {
  // A file type without a word throws Message::BadKeyword before the ID and content are added.
  parent.AddKeyword(Token::fileType, EnumCategory::SupportFileType, file.fileType);
  parent.AddSigned(Token::fileID, file.fileId);
  // Encoding as base64 lets arbitrary bytes, such as zeros, travel in XML text.
  parent.AddText(Token::content, Base64EncodeLines(Items(file)));
}

void WriteSupportFileList(Element parent, const ZQSupportFileList& files) {
  for (const ZQSupportFileStruct& file : Items(files)) WriteSupportFile(parent.Add(Token::supportFile), file);
}

}  // namespace

void WriteFilterObject(Element object, const ObjectHead& head, const FilterParts& filter) {
  WriteObjectHead(object, Token::filterName, head);
  // The execution order stands directly after the head, as it does for active links.
  AddSignedIfGiven(object, Token::executionOrder, filter.executionOrder);
  AddForms(object, filter.forms);
  AddIfGiven(object, Token::executeOn, filter.executeOn, WriteFilterExecuteOn);
  AddRule(object, filter.rule, WriteFilterActionList);
  AddErrorHandler(object, filter.errorHandler);
}

void WriteEscalationObject(Element object, const ObjectHead& head, const EscalationParts& escalation) {
  WriteObjectHead(object, Token::escalationName, head);
  // The time takes the place that the execution order has in the other two kinds. No error handler
  // follows the rule, as EscalationParts has none.
  AddIfGiven(object, Token::escalationTime, escalation.time, WriteEscalationTime);
  AddForms(object, escalation.forms);
  // The list type is the one that filters use, but the writer is the escalations' own.
  AddRule(object, escalation.rule, WriteEscalationActionList);
}

void WriteActiveLinkObject(Element object, const ObjectHead& head, const ActiveLinkParts& link) {
  WriteObjectHead(object, Token::activeLinkName, head);
  AddSignedIfGiven(object, Token::executionOrder, link.executionOrder);
  AddForms(object, link.forms);
  // The groups come after the forms and before the mask; the existing list and the one to be added
  // share a writer and differ in the element name.
  AddIfHasItems(object, Token::accessList, link.accessList, WriteGroupList);
  AddIfHasItems(object, Token::addAccessList, link.addAccessList, WriteGroupList);
  AddIfGiven(object, Token::executeOn, link.executeOn, WriteActiveLinkExecuteOn);
  AddSignedIfGiven(object, Token::controlFieldID, link.controlFieldId);
  AddSignedIfGiven(object, Token::focusFieldID, link.focusFieldId);
  AddRule(object, link.rule, WriteActiveLinkActionList);
  // Support files follow the actions and precede the error handler, which stays last as in a
  // filter.
  AddIfHasItems(object, Token::supportFileList, link.supportFiles, WriteSupportFileList);
  AddErrorHandler(object, link.errorHandler);
}

}  // namespace zqxml
