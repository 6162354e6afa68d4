#pragma once

#include "reader/context.h"
#include "reader/role.h"
#include "zqxml/qualifications.h"

namespace zqxml {

// Reads a reference to a part of a field, for an operand or an assignment: a step of the status history, or a part of
// a currency value. It is no handler of its own, as these do not count towards a document's depth.
class FieldPartReader {
 public:
  explicit FieldPartReader(const ZQXMLHandlerContext& context) : context_(context) {}

  Role OpenStatusHistory(ZQStatusHistoryValue& value);
  Role OpenCurrencyPart(ZQCurrencyPartStruct& part);

  // Refuses all but the elements of the reference that is open.
  Role StartElement(Token token);

  bool InCurrencyPart() const { return currencyPart_ != nullptr; }

 private:
  Role StartStatusHistoryElement(Token token);
  Role StartCurrencyPartElement(Token token);

  const ZQXMLHandlerContext& context_;
  ZQStatusHistoryValue* statusHistory_ = nullptr;
  ZQCurrencyPartStruct* currencyPart_ = nullptr;
  Token partType_ = Token::Nothing;
};

}  // namespace zqxml
