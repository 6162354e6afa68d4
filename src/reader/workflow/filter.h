/*
 * Fills a FilterRecord, on top of ObjectHandler, from the elements of a filter.
 */
#pragma once

#include "reader/object_handler.h"
#include "reader/records.h"

namespace zqxml {

class ZQXMLFilterHandler final : public ObjectHandler<FilterRecord> {
 public:
  using ObjectHandler::ObjectHandler;

 private:
  Role StartObjectElement(Token token) override;
};

}  // namespace zqxml
