/*
 * Fills a ZQNotifyStruct, and its block of mail options once an element needs it.
 */
#pragma once

#include "reader/handler.h"
#include "zqxml/filters.h"

namespace zqxml {

class ZQXMLActionNotifyHandler final : public Handler<ZQNotifyStruct> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;

 private:
  ZQNotifyMailOptions& Mail() { return BlockOf(result_.mailOptions); }
};

}  // namespace zqxml
