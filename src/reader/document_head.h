#pragma once

#include <cstdint>
#include <string>

#include "zqxml/documents.h"

namespace zqxml {

// What has to be known of a definition document before it is parsed.
struct DocumentHead {
  uint32_t version = ZQ_CURRENT_DOC_VERSION;
  std::string declaration;  // The XML declaration, if the document starts with one.
};

// A URL is not fetched for this: its document counts as current. Throws Message::CannotOpenInput with a file's name.
DocumentHead ReadDocumentHead(const ZQXMLInputDoc& document);

}  // namespace zqxml
