#pragma once

#include <cstdint>
#include <string_view>

#include "reader/handler.h"
#include "reader/parsed_objects.h"
#include "reader/selection.h"

namespace zqxml {

// Checks the attributes of an object's element. Returns the document version that they give, or 0.
uint32_t ReadObjectAttributes(const ZQXMLHandlerContext& context);

// Stores an object's name, and marks its record as dropped unless the selection wants it.
void NameObject(ParsedObjectRecord& record, std::string_view name, const Selection& selection);

// Once an object has turned out to be unwanted, its own elements are neither checked nor stored. Those that have
// handlers of their own are read as ever, errors and all.
class ZQXMLObjectHandler : public ZQXMLBaseHandler {
 public:
  Role StartElement(Token token) final;

 protected:
  ZQXMLObjectHandler(ZQXMLHandlerContext& context, ParsedObjectRecord& record, const Selection& selection);

  virtual Role StartObjectElement(Token token) = 0;

  Role AsObjectName();
  bool IsWanted() const { return record_.objectType != ZQ_OBJECT_NONE; }

  ParsedObjectRecord& record_;
  const Selection& selection_;

 private:
  Token ownElement_;
};

template <class Payload>
class ObjectHandler : public ZQXMLObjectHandler {
 public:
  ObjectHandler(ZQXMLHandlerContext& context, ParsedObject<Payload>& object, const Selection& selection)
      : ZQXMLObjectHandler(context, object, selection), result_(*object.payload) {}

 protected:
  Payload& result_;
};

}  // namespace zqxml
