#pragma once

#include <cstdint>
#include <string>

#include "xml/input_source.h"

namespace zqxml {

// What has to be known of a definition document before it is parsed.
struct DocumentHead {
  uint32_t version = ZQ_CURRENT_DOC_VERSION;
  std::string declaration;  // The XML declaration, if the document starts with one.
};

// Reads the document ahead of its parse, as the parser reads it, as far as the first start tag with a version. A
// document without one, a URL and a document that the parse will refuse count as current. Throws std::bad_alloc.
DocumentHead ReadDocumentHead(InputDocument& document);

}  // namespace zqxml
