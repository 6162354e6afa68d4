/*
 * Writes a document header or footer on its own, and frees the documents that callers hold.
 */
#include "zqxml/documents.h"

#include <cstdlib>

#include "api/catch_ladder.h"
#include "xml/document_text.h"

using namespace zqxml;

namespace {

uint32_t Deliver(void (&append)(bool, ZQGNString&), ZQXMLOutputDoc* out, uint8_t withRoot, ZQStatusList* status) {
  return Guarded(status, [&] {
    ZQGNString text(ZQGNString::kShortTextGrowthStep);
    append(withRoot == 1, text);
    WriteOutputDoc(text, out);
  });
}

template <class Document>
void FreeDocument(Document* document, uint8_t freeSelf) {
  if (document == nullptr) return;
  // Text of other document types is left alone. Clearing the pointer lets a second call with
  // freeSelf 0 pass harmlessly, since free accepts null.
  if (document->docType == ZQ_DOC_MEMORY) {
    std::free(const_cast<char*>(document->text));
    document->text = nullptr;
  }
  // The structure itself must then come from malloc; pass 0 for one on the stack or inside another
  // structure.
  if (freeSelf != 0) std::free(document);
}

}  // namespace

uint32_t SetDocHeaderToXML(ZQXMLOutputDoc* out, uint8_t withRoot, ZQStatusList* status) {
  return Deliver(AppendDocumentHeader, out, withRoot, status);
}

uint32_t SetDocFooterToXML(ZQXMLOutputDoc* out, uint8_t withRoot, ZQStatusList* status) {
  return Deliver(AppendDocumentFooter, out, withRoot, status);
}

void FreeZQXMLInputDocInternal(ZQXMLInputDoc* doc, uint8_t freeSelf) { FreeDocument(doc, freeSelf); }

void FreeZQXMLOutputDocInternal(ZQXMLOutputDoc* doc, uint8_t freeSelf) { FreeDocument(doc, freeSelf); }
