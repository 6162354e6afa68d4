/*
 * Declares the handlers that read the source of an assignment, each filling the struct named in
 * its Handler base from the elements passed to StartElement. The function and filter API handlers
 * gather nested assignments as pending items and check at their end that none is left over. The
 * field handler has a FieldPartReader for references to part of a field.
 */
#pragma once

#include "reader/common/field_part.h"
#include "reader/list_handler.h"
#include "zqxml/assignments.h"

namespace zqxml {

// A field of those entries of a form that meet a condition.
class ZQXMLAssignFieldHandler final : public Handler<ZQAssignFieldStruct> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;

 private:
  ZQAssignFieldStruct& Become(ZQOperandTag tag);

  // context_ belongs to the base class, which is constructed before this member, so the reader can
  // bind to it here.
  FieldPartReader part_{context_};
};

class ZQXMLAssignArithHandler final : public Handler<ZQAssignArithStruct> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;
  void EndOwnElement() override;

 private:
  Token operation_ = Token::Nothing;
};

class ZQXMLAssignFunctionHandler final : public Handler<ZQAssignFunctionStruct> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;
  // A parameter still pending when the element ends makes the read fail.
  void EndOwnElement() override { Require(parameters_.IsEmpty()); }

 private:
  PendingItems<ZQAssignStruct> parameters_;
};

class ZQXMLAssignFilterAPIHandler final : public Handler<ZQAssignFilterAPIStruct> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;
  void EndOwnElement() override { Require(inputs_.IsEmpty()); }

 private:
  PendingItems<ZQAssignStruct> inputs_;
};

class ZQXMLAssignSQLHandler final : public Handler<ZQAssignSQLStruct> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;
};

// An exchange with another program, as a source or as an action of its own.
class ZQXMLActionDDEHandler final : public Handler<ZQDDEStruct> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;
};

}  // namespace zqxml
