#pragma once

#include <string_view>

#include "reader/document_handler.h"
#include "reader/parsed_objects.h"
#include "reader/selection.h"

namespace zqxml {

// Reads a definition document: one object, or several under "root", perhaps grouped by application.
class ZQXMLRootHandler final : public ZQXMLDocumentHandler {
 public:
  // The declaration is the document's XML declaration, or empty.
  ZQXMLRootHandler(ZQXMLHandlerContext& context, ParsedObjects& objects, const Selection& selection,
                   std::string_view declaration)
      : ZQXMLDocumentHandler(context), objects_(objects), selection_(selection), declaration_(declaration) {}

  Role StartElement(Token token) override;

 private:
  template <class KindHandler, class Payload, class... Arguments>
  Role Object(Arguments... arguments);

  // Without "root", an unwanted last object stays in the stream as a record of no type. Callers may rely on that.
  void EndRoot() override { objects_.PruneDroppedRecords(); }

  ParsedObjects& objects_;
  const Selection& selection_;
  std::string_view declaration_;
};

}  // namespace zqxml
