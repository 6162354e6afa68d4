#pragma once

#include "reader/list_handler.h"
#include "zqxml/assignments.h"

namespace zqxml {

// Fields to set, inputs or outputs. Each kind of list accepts the items of the others.
class ZQXMLFieldAssignListHandler final : public ListHandler<ZQFieldAssignList> {
 public:
  using ListHandler::ListHandler;
  Role StartElement(Token token) override;
};

// The one source of an assignment.
class ZQXMLFieldAssignValueHandler final : public Handler<ZQAssignStruct> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;

 private:
  ZQAssignStruct& Become(ZQAssignType type);
  Role OpenProcess();
  Role AsCommand();

  bool isProcess_ = false;  // The assignment itself stays empty until the command comes.
};

}  // namespace zqxml
