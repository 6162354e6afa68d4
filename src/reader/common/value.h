#pragma once

#include <optional>

#include "reader/list_handler.h"
#include "zqxml/values.h"

namespace zqxml {

// The types that take several elements. Those count wherever they stand in a value, so they are gathered aside.
struct CompoundValueDrafts {
  Owned<ZQByteList> byteList;
  Token byteListType = Token::Nothing;
  Owned<ZQAttachment> attachment;
  Owned<ZQCurrencyStruct> currency;
  Owned<ZQCoordinateList> coordinateList;
  ZQCoordinate point{};
};

// A typed value. The last typed element decides; the elements of other types are passed over.
class ZQXMLValueHandler final : public Handler<ZQValueStruct> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;
  void EndOwnElement() override;

 private:
  ZQValueStruct& Become(ZQDataType type);
  template <class Block>
  Role OpenCompound(ZQDataType type, Owned<Block>& draft);
  Role OpenByteList();
  Role OpenAttachment();
  Role OpenCoordinate();
  ZQAttachLocation& Locate(uint32_t locType);
  Role AsAttachmentData();
  CompoundValueDrafts& Drafts() { return drafts_ ? *drafts_ : drafts_.emplace(); }

  std::optional<CompoundValueDrafts> drafts_;  // Most values do without.
};

class ZQXMLValueListHandler final : public ListHandler<ZQValueList> {
 public:
  using ListHandler::ListHandler;
  Role StartElement(Token token) override;
};

}  // namespace zqxml
