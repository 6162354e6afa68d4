/*
 * Reads those sources of an assignment that have a structure of their own, with one handler for
 * each. Simple children go straight into the structure by their token, in any order. Operands and
 * parameters are assignments themselves and go back to ZQXMLFieldAssignValueHandler, so sources
 * can nest.
 */
#include "reader/common/assignment_sources.h"

#include "reader/common/assignment.h"
#include "reader/common/operand.h"
#include "reader/common/qualification.h"

namespace zqxml {

Role ZQXMLAssignFieldHandler::StartElement(Token token) {
  switch (token) {
    case Token::serverName: return AsText(result_.serverName);
    case Token::formName: return AsText(result_.formName);
    case Token::qualification: return Child<ZQXMLQualHandler>(result_.qualification);
    case Token::fieldID:
      // Inside a currency part the ID belongs to that part, elsewhere it is the operand itself.
      // Become must not run in the first case: the tag is already ZQ_OPERAND_CURRENCY_PART, and it
      // would refuse.
      return part_.InCurrencyPart() ? part_.StartElement(token) : AsNumber(Become(ZQ_OPERAND_FIELD_ID).fieldId);
    case Token::statusHistoryValue:
      return part_.OpenStatusHistory(Become(ZQ_OPERAND_STATUS_HISTORY).statusHistoryValue);
    case Token::currencyPart: return part_.OpenCurrencyPart(BlockOf(Become(ZQ_OPERAND_CURRENCY_PART).currencyPart));
    case Token::noMatchOption: return AsKeyword(result_.noMatchOption, EnumCategory::NoMatchOption);
    case Token::multipleMatchOption: return AsKeyword(result_.multipleMatchOption, EnumCategory::MultipleMatchOption);
    default: return part_.StartElement(token);
  }
}

// The operand can be chosen once: a field ID after a status history value, for instance, fails
// here.
ZQAssignFieldStruct& ZQXMLAssignFieldHandler::Become(ZQOperandTag tag) {
  Require(result_.tag == ZQ_OPERAND_NONE);
  result_.tag = tag;
  return result_;
}

Role ZQXMLAssignArithHandler::StartElement(Token token) {
  switch (token) {
    // Kept as a word until the element ends, so the operation may stand before or after its
    // operands.
    case Token::operation: return AsWord(operation_);
    // For (2 + 3) * 4 the left operand is again an arithmetic assignment, with 2 and 3 below it.
    case Token::left: return Child<ZQXMLFieldAssignValueHandler>(result_.left);
    case Token::right: return Child<ZQXMLFieldAssignValueHandler>(result_.right);
    default: return Role::Refused();
  }
}

void ZQXMLAssignArithHandler::EndOwnElement() {
  SetArithOperation(result_, context_.ToEnum(EnumCategory::ArithmeticOperator, operation_));
}

Role ZQXMLAssignFunctionHandler::StartElement(Token token) {
  switch (token) {
    case Token::functionType: return AsKeyword(result_.functionCode, EnumCategory::Function);
    case Token::functionParameterList: return parameters_.AsItemsOf(result_);
    // Append gives the place that the parameter's own handler fills, so one parameter may be a
    // whole function call.
    case Token::functionParameter: return Child<ZQXMLFieldAssignValueHandler>(parameters_.Append());
    default: return Role::Refused();
  }
}

Role ZQXMLAssignFilterAPIHandler::StartElement(Token token) {
  switch (token) {
    case Token::serviceName: return AsText(result_.serviceName);
    case Token::inputValueList: return inputs_.AsItemsOf(result_);
    case Token::inputValue: return Child<ZQXMLFieldAssignValueHandler>(inputs_.Append());
    case Token::valueIndex: return AsNumber(result_.valueIndex);
    default: return Role::Refused();
  }
}

Role ZQXMLAssignSQLHandler::StartElement(Token token) {
  switch (token) {
    case Token::serverName: return AsText(result_.serverName);
    case Token::sqlCommand: return AsText(result_.sqlCommand);
    case Token::valueIndex: return AsNumber(result_.valueIndex);
    case Token::noMatchOption: return AsKeyword(result_.noMatchOption, EnumCategory::NoMatchOption);
    case Token::multipleMatchOption: return AsKeyword(result_.multipleMatchOption, EnumCategory::MultipleMatchOption);
    default: return Role::Refused();
  }
}

Role ZQXMLActionDDEHandler::StartElement(Token token) {
  switch (token) {
    case Token::serviceName: return AsText(result_.serviceName);
    case Token::topic: return AsText(result_.topic);
    case Token::item: return AsText(result_.item);
    case Token::action: return AsKeyword(result_.action, EnumCategory::DdeAction);
    case Token::pathToProgram: return AsText(result_.pathToProgram);
    // Goes to the DDE structure; the same token directly in an assignment would make that a
    // process.
    case Token::command: return AsText(result_.command);
    default: return Role::Refused();
  }
}

}  // namespace zqxml
