/*
 * Supplies only a container's grammar; attributes, naming and selection are left to the base
 * class.
 */
#pragma once

#include "reader/object_handler.h"
#include "reader/records.h"

namespace zqxml {

class ZQXMLContainerHandler final : public ObjectHandler<ContainerRecord> {
 public:
  using ObjectHandler::ObjectHandler;

 private:
  Role StartObjectElement(Token token) override;
};

}  // namespace zqxml
