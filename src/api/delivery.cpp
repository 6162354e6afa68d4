#include "api/delivery.h"

#include "xml/document_text.h"
#include "xml/serializer.h"

namespace zqxml {

void DeliverElement(Element element, uint8_t wholeDocument, ZQXMLOutputDoc* out) {
  const bool wraps = wholeDocument == 1;
  ZQGNString text;
  if (wraps) AppendDocumentHeader(true, text);
  SerializeDOMNode(1, element.AsNode(), text);
  if (wraps) AppendDocumentFooter(true, text);
  WriteOutputDoc(text, out);
}

}  // namespace zqxml
