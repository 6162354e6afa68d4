// In a node and in an operand, each child that is understood replaces what an earlier one gave.
#include "entry/qualifier_reader.h"

#include "entry/qualifier_parts.h"
#include "entry/reading.h"
#include "entry/value_reader.h"
#include "keywords/enumerations.h"
#include "structs/owned.h"
#include "zqutl/bounded_copy.h"

namespace zqxml {
namespace {

void ReadQualifierElement(const DomElement& element, uint32_t outerDepth, ZQQualifierStruct& node);
void ReadFieldValueOrArith(const DomElement& element, uint32_t outerDepth, ZQFieldValueOrArithStruct& operand);

uint32_t Deeper(uint32_t depth) {
  if (depth == kMaxQualifierDepth) Refuse(kNoQualifierText);
  return depth + 1;
}

void ReadQueryValue(const DomElement& element, uint32_t outerDepth, ZQQueryValueStruct& query) {
  const uint32_t depth = Deeper(outerDepth);
  for (const DomElement& child : ChildElements(element)) {
    switch (TokenOf(child)) {
      case Token::formName:
        CopyBounded(query.formName, LeafText(child));
        break;
      case Token::serverName:
        CopyBounded(query.serverName, LeafText(child));
        break;
      case Token::queryQualification:
        Release(query.queryQualification);
        ReadQualifierElement(child, depth, BlockOf(query.queryQualification));
        break;
      case Token::valueFieldID:
        query.valueFieldId = RequireUnsigned(child);
        break;
      case Token::multipleMatchOption:
        query.multipleMatchOption = KeywordToNumber(LeafText(child));
        break;
      default:
        break;
    }
  }
}

void ReadArithmetic(const DomElement& element, uint32_t depth, ZQArithOpStruct& arithmetic) {
  arithmetic.operation = RequireKeywordNumber(RequireChild(element, u"operation"));
  if (arithmetic.operation != ZQ_ARITH_NEGATE) {
    ReadFieldValueOrArith(RequireChild(element, u"left"), depth, arithmetic.left);
  }
  ReadFieldValueOrArith(RequireChild(element, u"right"), depth, arithmetic.right);
}

void ReadStatusHistoryValue(const DomElement& element, ZQStatusHistoryValue& value) {
  value.statusState = RequireUnsigned(RequireChild(element, u"statusState"));
  value.statusInfo = RequireKeywordNumber(RequireChild(element, u"statusInfo"));
}

void ReadCurrencyPart(const DomElement& element, ZQCurrencyPartStruct& part) {
  part.fieldId = RequireUnsigned(RequireChild(element, u"fieldID"));
  const Token partType = LookupKeyword(LeafText(RequireChild(element, u"partType")));
  part.partType = FindEnumValue(EnumCategory::CurrencyPart, partType).value_or(ZQ_CURRENCY_PART_FIELD);
  CopyBounded(part.currencyCode, ChildText(element, u"currencyCode"));
}

ZQOperandTag OperandTagOf(Token name) {
  struct OperandElement {
    Token name;
    ZQOperandTag tag;
  };
  static constexpr OperandElement kOperandElements[] = {
      {Token::fieldID, ZQ_OPERAND_FIELD_ID},
      {Token::value, ZQ_OPERAND_VALUE},
      {Token::arithmeticOperation, ZQ_OPERAND_ARITHMETIC},
      {Token::statusHistoryValue, ZQ_OPERAND_STATUS_HISTORY},
      {Token::valueList, ZQ_OPERAND_VALUE_LIST},
      {Token::currencyPart, ZQ_OPERAND_CURRENCY_PART},
      {Token::transactionValueFieldID, ZQ_OPERAND_TRANSACTION_FIELD_ID},
      {Token::databaseValueFieldID, ZQ_OPERAND_DATABASE_FIELD_ID},
      {Token::variable, ZQ_OPERAND_VARIABLE},
      {Token::queryValue, ZQ_OPERAND_QUERY_VALUE},
      {Token::currencyPartTransaction, ZQ_OPERAND_CURRENCY_PART_TRANSACTION},
      {Token::currencyPartDatabase, ZQ_OPERAND_CURRENCY_PART_DATABASE},
      {Token::currencyPartCurrent, ZQ_OPERAND_CURRENCY_PART_CURRENT},
      {Token::currentValueFieldID, ZQ_OPERAND_CURRENT_FIELD_ID},
  };
  for (const OperandElement& element : kOperandElements) {
    if (element.name == name) return element.tag;
  }
  return ZQ_OPERAND_NONE;
}

void ReadOperandContent(const DomElement& element, uint32_t depth, ZQFieldValueOrArithStruct& operand) {
  switch (operand.tag) {
    case ZQ_OPERAND_VALUE:
      ReadValueElement(element, operand.value);
      break;
    case ZQ_OPERAND_VALUE_LIST:
      ReadValueList(element, operand.valueList);
      break;
    case ZQ_OPERAND_ARITHMETIC:
      ReadArithmetic(element, depth, BlockOf(operand.arithmeticOperation));
      break;
    case ZQ_OPERAND_STATUS_HISTORY:
      ReadStatusHistoryValue(element, operand.statusHistoryValue);
      break;
    case ZQ_OPERAND_VARIABLE:
      operand.variable = static_cast<uint32_t>(RequireSigned(element));
      break;
    case ZQ_OPERAND_QUERY_VALUE:
      ReadQueryValue(element, depth, BlockOf(operand.queryValue));
      break;
    case ZQ_OPERAND_CURRENCY_PART:
    case ZQ_OPERAND_CURRENCY_PART_TRANSACTION:
    case ZQ_OPERAND_CURRENCY_PART_DATABASE:
    case ZQ_OPERAND_CURRENCY_PART_CURRENT:
      ReadCurrencyPart(element, BlockOf(operand.currencyPart));
      break;
    default:
      operand.fieldId = RequireUnsigned(element);
      break;
  }
}

void ReadFieldValueOrArith(const DomElement& element, uint32_t outerDepth, ZQFieldValueOrArithStruct& operand) {
  const uint32_t depth = Deeper(outerDepth);
  for (const DomElement& child : ChildElements(element)) {
    const ZQOperandTag tag = OperandTagOf(TokenOf(child));
    if (tag == ZQ_OPERAND_NONE) continue;
    Release(operand);
    operand.tag = tag;
    ReadOperandContent(child, depth, operand);
  }
}

void Restart(ZQQualifierStruct& node, ZQQualifierOperation operation) {
  Release(node);
  node.operation = operation;
}

void ReadAndOr(const DomElement& element, ZQQualifierOperation operation, uint32_t depth, ZQQualifierStruct& node) {
  const DomElement& left = RequireChild(element, u"left");
  Restart(node, operation);
  BlockOf(node.left);
  BlockOf(node.right);
  ReadQualifierElement(left, depth, *node.left);
  ReadQualifierElement(RequireChild(element, u"right"), depth, *node.right);
}

void ReadComparison(const DomElement& element, uint32_t depth, ZQRelOpStruct& comparison) {
  comparison.operation = RequireKeywordNumber(RequireChild(element, u"operation"));
  ReadFieldValueOrArith(RequireChild(element, u"left"), depth, comparison.left);
  ReadFieldValueOrArith(RequireChild(element, u"right"), depth, comparison.right);
}

void ReadQualifierElement(const DomElement& element, uint32_t outerDepth, ZQQualifierStruct& node) {
  const uint32_t depth = Deeper(outerDepth);
  for (const DomElement& child : ChildElements(element)) {
    switch (TokenOf(child)) {
      case Token::and_:
        ReadAndOr(child, ZQ_QUALIFIER_AND, depth, node);
        break;
      case Token::or_:
        ReadAndOr(child, ZQ_QUALIFIER_OR, depth, node);
        break;
      case Token::not_:
        Restart(node, ZQ_QUALIFIER_NOT);
        ReadQualifierElement(child, depth, BlockOf(node.operand));
        break;
      case Token::relationalOperation:
        Restart(node, ZQ_QUALIFIER_REL_OP);
        ReadComparison(child, depth, BlockOf(node.relOp));
        break;
      case Token::fieldID:
        Restart(node, ZQ_QUALIFIER_FIELD);
        node.fieldId = RequireUnsigned(child);
        break;
      default:
        break;
    }
  }
}

}  // namespace

void ReadQualifierStruct(const DomElement& holder, ZQQualifierStruct& qualifier) {
  ReadQualifierElement(holder, 0, qualifier);
}

}  // namespace zqxml
