/*
 * Turns the action structures that several workflow kinds share into child elements of an element
 * the caller has already made. Each writer appends in the order of its statements, so that order
 * is the order in the document. Field assignments go through the common assignment helpers with
 * kInAction, and a value that has no word ends the write with Message::BadKeyword, leaving what
 * was appended so far in the tree.
 */
#include "writer/workflow/shared_actions.h"

#include "util/exception.h"
#include "writer/common/assignment.h"
#include "writer/common/optional_parts.h"
#include "writer/common/sample_names.h"

namespace zqxml {
namespace {

Token GotoTargetName(uint32_t tag) {
  // ZQ_GOTO_NONE has no name here and would land in the default branch, so the caller has to sort
  // it out first.
  switch (tag) {
    case ZQ_GOTO_FIELD_ID:
      return Token::fieldIDReference;
    case ZQ_GOTO_ABSOLUTE_ORDER:
      return Token::absoluteOrder;
    case ZQ_GOTO_OFFSET_FORWARD:
      return Token::offsetForward;
    case ZQ_GOTO_OFFSET_BACKWARD:
      return Token::offsetBackward;
    default:
      throw ZQXMLException(Message::BadKeyword);
  }
}

void WritePushField(Element parent, const ZQPushFieldStruct& item) {
  // The target comes before the value, and both belong to the one pushField element that the
  // caller made for this item.
  AddAssignField(parent, Token::targetField, kInAction, item.target);
  AddSource(parent, Token::targetFieldValue, kInAction, item.value);
}

}  // namespace

void WriteSetFields(Element parent, const ZQSetFieldsStruct& action) {
  AddFieldAssignList(parent, Token::setFieldList, Token::setField, kInAction, action.setFieldList);
  AddSampleNames(parent, action);
}

void WritePushFields(Element parent, const ZQPushFieldsStruct& action) {
  // Made before the loop, so an action without items still gets a pushFieldList element, only an
  // empty one.
  const Element list = parent.Add(Token::pushFieldList);
  for (const ZQPushFieldStruct& item : Items(action.pushFieldList)) WritePushField(list.Add(Token::pushField), item);
  AddSampleNames(parent, action);
}

void WriteSQLAction(Element parent, const ZQSQLStruct& action) {
  parent.AddText(Token::serverName, action.serverName);
  parent.AddText(Token::sqlCommand, action.sqlCommand);
}

void WriteExecutionOrder(Element parent, const ZQGotoActionStruct& target) {
  // The executionOrder element is written for ZQ_GOTO_NONE too and then stays empty. With the tag
  // ZQ_GOTO_OFFSET_FORWARD and the value 2, it holds one offsetForward element with the text 2.
  const Element order = parent.Add(Token::executionOrder);
  if (target.tag != ZQ_GOTO_NONE) order.AddSigned(GotoTargetName(target.tag), target.value);
}

// The format has no elements for a guide's input and output fields.
void WriteCallGuide(Element parent, const ZQCallGuideStruct& call) {
  parent.AddText(Token::serverName, call.serverName);
  parent.AddText(Token::guideName, call.guideName);
  parent.AddSigned(Token::guideMode, call.guideMode);
  parent.AddSigned(Token::loopTableFieldID, call.loopTableFieldId);
  // An empty sample name gives an element without a text node, whereas the server and guide names
  // above get one even when empty.
  parent.AddTextIfAny(Token::sampleServer, call.sampleServer);
  parent.AddTextIfAny(Token::sampleGuide, call.sampleGuide);
}

void WriteServiceAction(Element parent, const ZQServiceStruct& service) {
  parent.AddText(Token::svcServer, service.svcServer);
  parent.AddText(Token::svcSchema, service.svcSchema);
  parent.AddSigned(Token::svcRqstIdMap, service.svcRqstIdMap);
  // The field lists stand between the id map and the sample names; a list without items leaves no
  // element there.
  AddInputAndOutputFields(parent, service.inputFields, service.outputFields);
  parent.AddText(Token::svcSampleServer, service.svcSampleServer);
  parent.AddText(Token::svcSampleSchema, service.svcSampleSchema);
}

void WriteMessage(Element parent, EnumCategory types, const ZQMessageStruct& message) {
  // The caller picks the category, so the same number can have a word for one kind of object and
  // throw Message::BadKeyword for another.
  parent.AddKeyword(Token::messageType, types, message.messageType);
  AddIfNotEmpty(parent, Token::messageText, message.messageText);
  parent.AddSigned(Token::messageNumber, message.messageNum);
}

void AddInputAndOutputFields(Element parent, const ZQFieldAssignList& inputs, const ZQFieldAssignList& outputs) {
  // The two lists are tested separately, so either can appear without the other and an empty one
  // leaves no trace.
  if (HasItems(&inputs)) AddFieldAssignList(parent, Token::inputFieldList, Token::inputField, kInAction, inputs);
  if (HasItems(&outputs)) AddFieldAssignList(parent, Token::outputFieldList, Token::outputField, kInAction, outputs);
}

}  // namespace zqxml
