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

// Looks no further than the version. A URL counts as current. Throws as InputDocument::Peek does.
DocumentHead ReadDocumentHead(InputDocument& document);

}  // namespace zqxml
