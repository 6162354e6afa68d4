// The actions that active links have in common with filters and escalations.
#pragma once

#include <cstdint>

#include "reader/list_handler.h"
#include "zqxml/actions.h"

namespace zqxml {

// The elements that both kinds of message have.
Role StartMessageElement(Token token, ZQMessageStruct& message, EnumCategory messageTypes);

class ZQXMLActionSetFieldListHandler final : public Handler<ZQSetFieldsStruct> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;
};

class ZQXMLActionPushFieldListHandler final : public Handler<ZQPushFieldsStruct> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;
  void EndOwnElement() override { Require(fields_.IsEmpty()); }

 private:
  Role OpenField();
  ZQPushFieldStruct& CurrentField();

  PendingItems<ZQPushFieldStruct> fields_;
  bool fieldIsOpen_ = false;
};

class ZQXMLActionServiceHandler final : public Handler<ZQServiceStruct> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;
};

class ZQXMLActionSQLHandler final : public Handler<ZQSQLStruct> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;
};

// The format has no elements for a guide's inputs and outputs.
class ZQXMLActionCallGuideHandler final : public Handler<ZQCallGuideStruct> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;
};

class ZQXMLActionExitGuideHandler final : public Handler<uint8_t> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;
};

class ZQXMLActionGotoGuideHandler final : public Handler<char*> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;
};

// Of several destinations the last one counts.
class ZQXMLActionGotoHandler final : public Handler<ZQGotoActionStruct> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;

 private:
  Role AsDestination(uint32_t tag);
};

}  // namespace zqxml
