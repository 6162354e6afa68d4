#pragma once

#include "reader/document_handler.h"
#include "zqxml/objects.h"

namespace zqxml {

// Lists the objects under "root" without building or checking them. Fields are not listed.
class ZQXMLGetNamesHandler final : public ZQXMLDocumentHandler {
 public:
  ZQXMLGetNamesHandler(ZQXMLHandlerContext& context, ZQObjectNameList& names)
      : ZQXMLDocumentHandler(context), names_(names) {}

  Role StartElement(Token token) override;

 private:
  Role StartOutsideObject(Token token);
  Role StartInsideObject(Token token);
  Role OpenObject(ZQParsedObjectType type);
  Role OpenCapture();
  Role OpenObjectList();
  void EndObject();

  ZQObjectNameList& names_;
  Owned<ZQObjectNameEntry> entry_;  // Has no type outside an object.
  bool isNamed_ = false;
  bool inCapture_ = false;
  bool inObjectList_ = false;
};

}  // namespace zqxml
