/*
 * Declares the handler that fills an ImageRecord, one element at a time, from StartObjectElement.
 */
#pragma once

#include "reader/object_handler.h"
#include "reader/records.h"

namespace zqxml {

class ZQXMLImageHandler final : public ObjectHandler<ImageRecord> {
 public:
  using ObjectHandler::ObjectHandler;

 private:
  Role StartObjectElement(Token token) override;
};

}  // namespace zqxml
