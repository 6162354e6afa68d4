/*
 * Serialises one element into a local string, between a header and a footer on request, and writes
 * that string to the output as the last step. Text for an older document version passes through
 * the migration on the way.
 */
#include "api/delivery.h"

#include "migrate/migration.h"
#include "xml/document_text.h"
#include "xml/serializer.h"

namespace zqxml {
namespace {

void AppendElement(Element element, uint32_t docVersion, ZQGNString& text) {
  constexpr uint32_t kDepthInsideRoot = 1;
  // A version above the current one is treated as current, so it gets no migration.
  if (docVersion >= ZQ_CURRENT_DOC_VERSION) {
    SerializeDOMNode(kDepthInsideRoot, element.AsNode(), text);
    return;
  }
  // Migration takes the element alone, without the header that the text may already hold.
  ZQGNString alone;
  SerializeDOMNode(kDepthInsideRoot, element.AsNode(), alone);
  DowngradeDocument(docVersion, alone);
  text.Append(alone.GetString());
}

}  // namespace

void DeliverElement(Element element, uint8_t wholeDocument, ZQXMLOutputDoc* out, uint32_t docVersion) {
  const bool wraps = wholeDocument == 1;
  ZQGNString text;
  if (wraps) AppendDocumentHeader(true, text);
  AppendElement(element, docVersion, text);
  if (wraps) AppendDocumentFooter(true, text);
  WriteOutputDoc(text, out);
}

}  // namespace zqxml
