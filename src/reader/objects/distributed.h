/*
 * Declares two independent handlers that each add only a grammar to the shared object handling.
 * Neither holds any state of its own.
 */
#pragma once

#include "reader/object_handler.h"
#include "reader/records.h"

namespace zqxml {

class ZQXMLDSOMappingHandler final : public ObjectHandler<DSOMappingRecord> {
 public:
  using ObjectHandler::ObjectHandler;

 private:
  Role StartObjectElement(Token token) override;
};

class ZQXMLDSOPoolHandler final : public ObjectHandler<DSOPoolRecord> {
 public:
  using ObjectHandler::ObjectHandler;

 private:
  Role StartObjectElement(Token token) override;
};

}  // namespace zqxml
