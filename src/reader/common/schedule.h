#pragma once

#include <cstdint>

#include "reader/handler.h"
#include "zqxml/schedules.h"

namespace zqxml {

// When an escalation or archiving runs: at an interval or by a pattern. Archiving knows only patterns.
class ZQXMLEscalationTimeHandler final : public Handler<ZQEscalationTimeStruct> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;

 private:
  ZQEscalationTimeStruct& Become(uint32_t type);
  ZQTimePattern& Pattern() { return Become(ZQ_ESCALATION_TIME_PATTERN).pattern; }

  bool allowsInterval_ = context_.element == Token::escalationTime;
};

}  // namespace zqxml
