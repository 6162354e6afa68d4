/*
 * Fills an EscalationRecord, on top of ObjectHandler, from the elements of an escalation.
 */
#pragma once

#include "reader/object_handler.h"
#include "reader/records.h"

namespace zqxml {

class ZQXMLEscalationHandler final : public ObjectHandler<EscalationRecord> {
 public:
  using ObjectHandler::ObjectHandler;

 private:
  Role StartObjectElement(Token token) override;
};

}  // namespace zqxml
