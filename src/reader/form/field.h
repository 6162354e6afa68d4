#pragma once

#include <cstdint>

#include "reader/form/field_limits.h"
#include "reader/list_handler.h"
#include "reader/object_handler.h"
#include "reader/records.h"

namespace zqxml {

// A field of a form or VUI.
class ZQXMLFieldHandler : public Handler<ZQFieldStruct> {
 public:
  ZQXMLFieldHandler(ZQXMLHandlerContext& context, ZQFieldStruct& field);
  Role StartElement(Token token) override;

 protected:
  uint32_t docVersion_;

 private:
  Role OpenDefinition();

  FieldLimitsReader limits_{context_, result_};
};

// A field as an object of its own. Unlike other objects, it is checked to its end even when it is not wanted.
class ZQXMLFieldObjectHandler final : public ZQXMLFieldHandler {
 public:
  ZQXMLFieldObjectHandler(ZQXMLHandlerContext& context, ParsedObject<FieldRecord>& object, const Selection& selection);
  Role StartElement(Token token) override;

 private:
  ParsedObjectRecord& record_;
  const Selection& selection_;
};

class ZQXMLFieldListHandler final : public ListHandler<ZQFieldList> {
 public:
  using ListHandler::ListHandler;
  Role StartElement(Token token) override;
};

}  // namespace zqxml
