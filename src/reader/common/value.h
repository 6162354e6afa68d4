#pragma once

#include "reader/list_handler.h"
#include "zqxml/values.h"

namespace zqxml {

// A typed value. The last typed element decides; the elements of a type other than its own are passed over.
class ZQXMLValueHandler final : public Handler<ZQValueStruct> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;
  void EndOwnElement() override;

 private:
  ZQValueStruct& Become(ZQDataType type);
  Role OpenByteList();
  Role OpenAttachment();
  Role OpenCurrency();
  Role OpenCoordinate();
  bool Is(ZQDataType type) const { return result_.dataType == type; }

  Token byteListType_ = Token::Nothing;
  ZQCoordinate point_{};
};

class ZQXMLValueListHandler final : public ListHandler<ZQValueList> {
 public:
  using ListHandler::ListHandler;
  Role StartElement(Token token) override;
};

}  // namespace zqxml
