#pragma once

#include <cstdint>
#include <string>

#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "xml/input_source.h"

namespace zqxml {

// What has to be known of a definition document before it is parsed.
struct DocumentHead {
  uint32_t version = ZQ_CURRENT_DOC_VERSION;
  std::string declaration;  // The XML declaration, if the document starts with one.
};

// Reads the document ahead of its parse with the reader that will parse it, past images, as far as the first other
// object, whose version is the document's. A document without one, a URL and a document that the parse will refuse
// count as current. Throws only for
// lack of memory.
DocumentHead ReadDocumentHead(InputDocument& document, xercesc::SAX2XMLReader& reader);

}  // namespace zqxml
