#pragma once

#include "reader/handler.h"
#include "zqxml/ole.h"

namespace zqxml {

// Calls of the methods of an automation server.
class ZQXMLActionOLEHandler final : public Handler<ZQOLEStruct> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;
};

}  // namespace zqxml
