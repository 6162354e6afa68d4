/*
 * Declares the handler that reads a condition, with one handler for each node of the tree.
 */
#pragma once

#include "reader/handler.h"
#include "zqxml/qualifications.h"

namespace zqxml {

// One node of a condition.
class ZQXMLQualHandler final : public Handler<ZQQualifierStruct> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;

 private:
  ZQQualifierStruct& Become(ZQQualifierOperation operation);
  Role Branch(ZQQualifierStruct*& branch);
};

}  // namespace zqxml
