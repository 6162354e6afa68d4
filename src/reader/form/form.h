/*
 * Declares the handler that reads a form and fills in its record.
 */
#pragma once

#include "reader/object_handler.h"
#include "reader/records.h"

namespace zqxml {

class ZQXMLFormHandler final : public ObjectHandler<FormRecord> {
 public:
  using ObjectHandler::ObjectHandler;

 private:
  Role StartObjectElement(Token token) override;
};

}  // namespace zqxml
