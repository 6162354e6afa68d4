#pragma once

#include <memory>
#include <string_view>

#include <xercesc/sax/InputSource.hpp>

#include "zqxml/documents.h"

namespace zqxml {

// Reads the bytes where they are: they must outlive the source.
std::unique_ptr<xercesc::InputSource> MakeMemorySource(std::string_view bytes);

// Likewise, for a text that is decoded already: an encoding that it declares does not count.
std::unique_ptr<xercesc::InputSource> MakeMemorySource(std::u16string_view text);

// Throws Message::BadDocumentKind with the kind, or Message::XmlFailure for a null document or text.
// A file or URL that cannot be opened is the parser's to report.
std::unique_ptr<xercesc::InputSource> MakeInputSource(const ZQXMLInputDoc* document);

}  // namespace zqxml
