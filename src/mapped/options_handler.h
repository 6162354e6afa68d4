#pragma once

#include "reader/handler.h"
#include "zqxml/mapped_entries.h"

namespace zqxml {

// Reads an options document, whose elements may nest in any way, into a record that is all zero.
class ZQXMLComplexEntryOptionsHandler final : public ZQXMLBaseHandler {
 public:
  ZQXMLComplexEntryOptionsHandler(ZQXMLHandlerContext& context, ComplexEntryOptions& result)
      : ZQXMLBaseHandler(context), result_(result) {}

  Role StartElement(Token token) override;

 private:
  ComplexEntryOptions& result_;
};

}  // namespace zqxml
