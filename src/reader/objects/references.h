#pragma once

#include <cstdint>

#include "reader/list_handler.h"
#include "zqxml/containers.h"

namespace zqxml {

// What a container refers to. An internal reference's name shares its storage with the pointers of an external one.
class ZQXMLContainerRefListHandler final : public ListHandler<ZQReferenceList> {
 public:
  using ListHandler::ListHandler;
  Role StartElement(Token token) override;

 private:
  Role OpenReference();
  Role OpenKind(uint32_t kind);
  Role AsReferenceType();
  ZQReferenceStruct& CurrentOfKind(uint32_t kind);

  bool hasKindElement_ = false;
  bool usesKind_ = false;
};

}  // namespace zqxml
