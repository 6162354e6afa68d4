#pragma once

#include <cstdint>
#include <optional>

#include "reader/definition_document.h"
#include "reader/document_handler.h"
#include "reader/parsed_objects.h"
#include "reader/selection.h"

namespace zqxml {

// Reads a definition document: one object, or several under "root", perhaps grouped by application.
class ZQXMLRootHandler final : public ZQXMLDocumentHandler {
 public:
  ZQXMLRootHandler(ZQXMLHandlerContext& context, ParsedObjects& objects, const Selection& selection,
                   DefinitionDocument& document)
      : ZQXMLDocumentHandler(context), objects_(objects), selection_(selection), document_(document) {}

  Role StartElement(Token token) override;

 private:
  template <class KindHandler, class Payload, class... Arguments>
  Role Object(Arguments... arguments);

  // Without "root", an unwanted last object stays in the stream as a record of no type. Callers may rely on that.
  void EndRoot() override { objects_.PruneDroppedRecords(); }

  // The version that the element states, for the first object that is not an image: images state none.
  std::optional<uint32_t> StatedVersion() const;

  ParsedObjects& objects_;
  const Selection& selection_;
  DefinitionDocument& document_;
  bool isVersionMet_ = false;
};

}  // namespace zqxml
