#pragma once

#include "reader/object_handler.h"
#include "reader/records.h"

namespace zqxml {

// The elements of a menu depend on its kind, which "xsi:type" gives.
class ZQXMLMenuHandler final : public ObjectHandler<MenuRecord> {
 public:
  ZQXMLMenuHandler(ZQXMLHandlerContext& context, ParsedObject<MenuRecord>& object, const Selection& selection);

 private:
  Role StartObjectElement(Token token) override;

  Role StartElementOfKind(Token token);
  Role AsFileName();
};

}  // namespace zqxml
