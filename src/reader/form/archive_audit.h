#pragma once

#include <string>

#include "reader/handler.h"
#include "zqxml/forms.h"
#include "zqxml/schedules.h"

namespace zqxml {

class ZQXMLArchiveInfoHandler final : public Handler<ZQArchiveInfo> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;
  void EndOwnElement() override;

 private:
  Token enabled_ = Token::Nothing;
  ZQEscalationTimeStruct time_ = {.pattern = {}};

  // The type, which may come last, tells which of the two is kept.
  std::string formName_;
  std::string fileName_;
};

class ZQXMLAuditInfoHandler final : public Handler<ZQAuditInfo> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;
  void EndOwnElement() override;

 private:
  Token enabled_ = Token::Nothing;
};

}  // namespace zqxml
