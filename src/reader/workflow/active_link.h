/*
 * Fills an ActiveLinkRecord, on top of ObjectHandler, from the elements of an active link.
 */
#pragma once

#include "reader/object_handler.h"
#include "reader/records.h"

namespace zqxml {

class ZQXMLActLinkHandler final : public ObjectHandler<ActiveLinkRecord> {
 public:
  using ObjectHandler::ObjectHandler;

 private:
  Role StartObjectElement(Token token) override;
};

}  // namespace zqxml
