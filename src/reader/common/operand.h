#pragma once

#include "reader/common/field_part.h"
#include "reader/handler.h"
#include "zqxml/qualifications.h"

namespace zqxml {

// An operand of a comparison or of arithmetic.
class ZQXMLQualValueArithHandler final : public Handler<ZQFieldValueOrArithStruct> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;

 private:
  ZQFieldValueOrArithStruct& Become(ZQOperandTag tag);
  Role OpenCurrencyPart(ZQOperandTag tag);

  FieldPartReader part_{context_};
};

// A negation does not own a left operand, so the operation is stored last and any such operand is freed first.
template <class Arithmetic>
void SetArithOperation(Arithmetic& arithmetic, ZQArithOperation operation) {
  if (operation == ZQ_ARITH_NEGATE) Release(arithmetic.left);
  arithmetic.operation = operation;
}

}  // namespace zqxml
