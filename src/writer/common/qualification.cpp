#include "writer/common/qualification.h"

#include "writer/common/value.h"

namespace zqxml {
namespace {

void WriteValueList(Element parent, const ZQValueList& list) {
  for (const ZQValueStruct& value : Items(list)) WriteValueElement(parent.Add(Token::value), value);
}

void WriteQueryValue(Element parent, const ZQQueryValueStruct& query) {
  parent.AddText(Token::formName, query.formName);
  parent.AddText(Token::serverName, query.serverName);
  if (query.queryQualification != nullptr) {
    WriteQualifierElement(parent.Add(Token::queryQualification), query.queryQualification);
  }
  parent.AddSigned(Token::valueFieldID, query.valueFieldId);
  AddKeywordUnlessZero(parent, Token::multipleMatchOption, EnumCategory::QueryMatchOption, query.multipleMatchOption);
}

void WriteFieldValueOrArith(Element parent, const ZQFieldValueOrArithStruct& operand);

void WriteQualArithmetic(Element parent, const ZQArithOpStruct& arithmetic) {
  WriteArithmetic(parent, arithmetic, WriteFieldValueOrArith);
}

void WriteFieldValueOrArith(Element parent, const ZQFieldValueOrArithStruct& operand) {
  switch (operand.tag) {
    case ZQ_OPERAND_NONE:
      break;
    case ZQ_OPERAND_FIELD_ID:
      parent.AddSigned(Token::fieldID, operand.fieldId);
      break;
    case ZQ_OPERAND_TRANSACTION_FIELD_ID:
      parent.AddSigned(Token::transactionValueFieldID, operand.fieldId);
      break;
    case ZQ_OPERAND_DATABASE_FIELD_ID:
      parent.AddSigned(Token::databaseValueFieldID, operand.fieldId);
      break;
    case ZQ_OPERAND_CURRENT_FIELD_ID:
      parent.AddSigned(Token::currentValueFieldID, operand.fieldId);
      break;
    case ZQ_OPERAND_VARIABLE:
      parent.AddSigned(Token::variable, operand.variable);
      break;
    case ZQ_OPERAND_VALUE:
      WriteValueElement(parent.Add(Token::value), operand.value);
      break;
    case ZQ_OPERAND_VALUE_LIST:
      WriteValueList(parent.Add(Token::valueList), operand.valueList);
      break;
    case ZQ_OPERAND_ARITHMETIC:
      WriteQualArithmetic(parent.Add(Token::arithmeticOperation), RequireRecord(operand.arithmeticOperation));
      break;
    case ZQ_OPERAND_STATUS_HISTORY:
      WriteStatusHistoryValue(parent.Add(Token::statusHistoryValue), operand.statusHistoryValue);
      break;
    case ZQ_OPERAND_QUERY_VALUE:
      WriteQueryValue(parent.Add(Token::queryValue), RequireRecord(operand.queryValue));
      break;
    case ZQ_OPERAND_CURRENCY_PART:
      WriteCurrencyPart(parent.Add(Token::currencyPart), RequireRecord(operand.currencyPart));
      break;
    case ZQ_OPERAND_CURRENCY_PART_TRANSACTION:
      WriteCurrencyPart(parent.Add(Token::currencyPartTransaction), RequireRecord(operand.currencyPart));
      break;
    case ZQ_OPERAND_CURRENCY_PART_DATABASE:
      WriteCurrencyPart(parent.Add(Token::currencyPartDatabase), RequireRecord(operand.currencyPart));
      break;
    case ZQ_OPERAND_CURRENCY_PART_CURRENT:
      WriteCurrencyPart(parent.Add(Token::currencyPartCurrent), RequireRecord(operand.currencyPart));
      break;
    default:
      throw ZQXMLException(Message::BadKeyword);
  }
}

void WriteComparison(Element parent, const ZQRelOpStruct& comparison) {
  AddKeywordUnlessZero(parent, Token::operation, EnumCategory::RelationalOperator, comparison.operation);
  WriteFieldValueOrArith(parent.Add(Token::left), comparison.left);
  WriteFieldValueOrArith(parent.Add(Token::right), comparison.right);
}

void WriteBothSides(Element parent, const ZQQualifierStruct& qualifier) {
  WriteQualifierElement(parent.Add(Token::left), qualifier.left);
  WriteQualifierElement(parent.Add(Token::right), qualifier.right);
}

}  // namespace

void WriteQualifierElement(Element parent, const ZQQualifierStruct* qualifier) {
  if (qualifier == nullptr) return;
  switch (qualifier->operation) {
    case ZQ_QUALIFIER_NONE:
      break;
    case ZQ_QUALIFIER_AND:
      WriteBothSides(parent.Add(Token::and_), *qualifier);
      break;
    case ZQ_QUALIFIER_OR:
      WriteBothSides(parent.Add(Token::or_), *qualifier);
      break;
    case ZQ_QUALIFIER_NOT:
      WriteQualifierElement(parent.Add(Token::not_), qualifier->operand);
      break;
    case ZQ_QUALIFIER_REL_OP:
      WriteComparison(parent.Add(Token::relationalOperation), RequireRecord(qualifier->relOp));
      break;
    case ZQ_QUALIFIER_FIELD:
      parent.AddSigned(Token::fieldID, qualifier->fieldId);
      break;
    default:
      throw ZQXMLException(Message::BadKeyword);
  }
}

void AddQualificationIfAny(Element parent, Token holder, const ZQQualifierStruct* qualifier) {
  if (qualifier != nullptr && qualifier->operation != ZQ_QUALIFIER_NONE) {
    WriteQualifierElement(parent.Add(holder), qualifier);
  }
}

void WriteStatusHistoryValue(Element parent, const ZQStatusHistoryValue& value) {
  parent.AddSigned(Token::statusState, value.statusState);
  parent.AddKeyword(Token::statusInfo, EnumCategory::StatusInfo, value.statusInfo, Token::time);
}

void WriteCurrencyPart(Element parent, const ZQCurrencyPartStruct& part) {
  parent.AddSigned(Token::fieldID, part.fieldId);
  parent.AddKeyword(Token::partType, EnumCategory::CurrencyPart, part.partType);
  AddIfNotEmpty(parent, Token::currencyCode, part.currencyCode);
}

}  // namespace zqxml
