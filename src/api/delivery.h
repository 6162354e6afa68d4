// The last steps of every export that writes an object or an entry call.
#pragma once

#include <cstdint>

#include "xml/element.h"
#include "zqxml/documents.h"

namespace zqxml {

// Hands the element's text to the caller; as a document of its own, inside "root", only when wholeDocument is
// exactly 1. The output is not touched before the text is complete. An object is migrated down to docVersion.
void DeliverElement(Element element, uint8_t wholeDocument, ZQXMLOutputDoc* out,
                    uint32_t docVersion = ZQ_CURRENT_DOC_VERSION);

}  // namespace zqxml
