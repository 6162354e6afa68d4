// Conditions have the same elements in definitions and in entry requests. An unknown operation or operand, or one
// that lacks its record, throws Message::BadKeyword: left out, it would turn into a condition that always holds.
#pragma once

#include "util/exception.h"
#include "writer/common/optional_parts.h"
#include "xml/element.h"
#include "zqxml/qualifications.h"

namespace zqxml {

// Appends the element of the tree's root; nothing for a null or empty qualification.
void WriteQualifierElement(Element parent, const ZQQualifierStruct* qualifier);

// The same inside a holder element, which is left out with it.
void AddQualificationIfAny(Element parent, Token holder, const ZQQualifierStruct* qualifier);

// What follows is shared with assignments.

void WriteStatusHistoryValue(Element parent, const ZQStatusHistoryValue& value);
void WriteCurrencyPart(Element parent, const ZQCurrencyPartStruct& part);

template <class Record>
const Record& RequireRecord(const Record* record) {
  if (record == nullptr) throw ZQXMLException(Message::BadKeyword);
  return *record;
}

template <class Arithmetic, class Operand>
void WriteArithmetic(Element parent, const Arithmetic& arithmetic, void (&writeOperand)(Element, const Operand&)) {
  AddKeywordUnlessZero(parent, Token::operation, EnumCategory::ArithmeticOperator, arithmetic.operation);
  if (arithmetic.operation != ZQ_ARITH_NEGATE) writeOperand(parent.Add(Token::left), arithmetic.left);
  writeOperand(parent.Add(Token::right), arithmetic.right);
}

}  // namespace zqxml
