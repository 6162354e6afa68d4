/*
 * Reads an operand by letting the first element that names a kind set the tag, then filling the
 * matching member. Operands nest: arithmetic holds two further operands, and a query value holds a
 * whole condition, whose comparisons hold operands again. Parts of a field are left to
 * FieldPartReader, which stays in charge until their element ends.
 */
#include "reader/common/operand.h"

#include "reader/common/qualification.h"
#include "reader/common/value.h"

namespace zqxml {
namespace {

class ZQXMLQualArithHandler final : public Handler<ZQArithOpStruct> {
 public:
  using Handler::Handler;

  Role StartElement(Token token) override {
    switch (token) {
      case Token::operation: return AsKeyword(operation_, EnumCategory::ArithmeticOperator);
      case Token::left: return Child<ZQXMLQualValueArithHandler>(result_.left);
      case Token::right: return Child<ZQXMLQualValueArithHandler>(result_.right);
      default: return Role::Refused();
    }
  }

  // At this point both operands have been read, in whatever order they and the operation came, so
  // a left operand that a negation must drop is already there to be released.
  void EndOwnElement() override { SetArithOperation(result_, operation_); }

 private:
  // Stays 0 when the element names no operation.
  ZQArithOperation operation_ = 0;
};

class ZQXMLQualQueryValueHandler final : public Handler<ZQQueryValueStruct> {
 public:
  using Handler::Handler;

  Role StartElement(Token token) override {
    switch (token) {
      case Token::formName: return AsText(result_.formName);
      case Token::serverName: return AsText(result_.serverName);
      // The condition gets a block of its own, and its handler may come back to this one through a
      // comparison.
      case Token::queryQualification: return Child<ZQXMLQualHandler>(BlockOf(result_.queryQualification));
      case Token::valueFieldID: return AsNumber(result_.valueFieldId);
      case Token::multipleMatchOption: return AsKeyword(result_.multipleMatchOption, EnumCategory::QueryMatchOption);
      default: return Role::Refused();
    }
  }
};

}  // namespace

Role ZQXMLQualValueArithHandler::StartElement(Token token) {
  // Must come before the switch, as fieldID has two meanings. In a currencyPart with fieldID 8,
  // the 8 belongs to the part; the switch would call Become for a field operand and fail, because
  // the tag is already ZQ_OPERAND_CURRENCY_PART.
  if (part_.InCurrencyPart()) return part_.StartElement(token);
  switch (token) {
    case Token::fieldID: return AsNumber(Become(ZQ_OPERAND_FIELD_ID).fieldId);
    // This and the next two kinds store their number in fieldId like a plain field; the tag alone
    // tells them apart.
    case Token::transactionValueFieldID: return AsNumber(Become(ZQ_OPERAND_TRANSACTION_FIELD_ID).fieldId);
    case Token::databaseValueFieldID: return AsNumber(Become(ZQ_OPERAND_DATABASE_FIELD_ID).fieldId);
    case Token::currentValueFieldID: return AsNumber(Become(ZQ_OPERAND_CURRENT_FIELD_ID).fieldId);
    case Token::variable: return AsNumber(Become(ZQ_OPERAND_VARIABLE).variable);
    case Token::value: return Child<ZQXMLValueHandler>(Become(ZQ_OPERAND_VALUE).value);
    case Token::valueList: return Child<ZQXMLValueListHandler>(Become(ZQ_OPERAND_VALUE_LIST).valueList);
    case Token::arithmeticOperation:
      return Child<ZQXMLQualArithHandler>(BlockOf(Become(ZQ_OPERAND_ARITHMETIC).arithmeticOperation));
    case Token::queryValue:
      return Child<ZQXMLQualQueryValueHandler>(BlockOf(Become(ZQ_OPERAND_QUERY_VALUE).queryValue));
    case Token::statusHistoryValue:
      return part_.OpenStatusHistory(Become(ZQ_OPERAND_STATUS_HISTORY).statusHistoryValue);
    case Token::currencyPart: return OpenCurrencyPart(ZQ_OPERAND_CURRENCY_PART);
    case Token::currencyPartTransaction: return OpenCurrencyPart(ZQ_OPERAND_CURRENCY_PART_TRANSACTION);
    case Token::currencyPartDatabase: return OpenCurrencyPart(ZQ_OPERAND_CURRENCY_PART_DATABASE);
    case Token::currencyPartCurrent: return OpenCurrencyPart(ZQ_OPERAND_CURRENCY_PART_CURRENT);
    case Token::partType:
    case Token::currencyCode: return Role::Group();  // Harmless outside a currency part.
    // Status history elements arrive here. They share no name with the cases above, so they need
    // no check ahead of the switch.
    default: return part_.StartElement(token);
  }
}

ZQFieldValueOrArithStruct& ZQXMLQualValueArithHandler::Become(ZQOperandTag tag) {
  // An operand takes one kind, once. A fieldID after a value finds ZQ_OPERAND_VALUE here and fails
  // before the value is touched; a second fieldID fails too.
  Require(result_.tag == ZQ_OPERAND_NONE);
  result_.tag = tag;
  return result_;
}

Role ZQXMLQualValueArithHandler::OpenCurrencyPart(ZQOperandTag tag) {
  return part_.OpenCurrencyPart(BlockOf(Become(tag).currencyPart));
}

}  // namespace zqxml
