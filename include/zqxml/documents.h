/* Where documents come from and go to. Every text of the API is in the code set of the process. */
#pragma once

#include "zqxml/status.h"

ZQXML_BEGIN_DECLS

enum {
  ZQ_DOC_MEMORY = 1,
  ZQ_DOC_FILE = 2,
  ZQ_DOC_URL = 3,       /* input only */
  ZQ_DOC_DESCRIPTOR = 4 /* output only */
};

/* The format version of definition documents that needs no migration. */
enum { ZQ_CURRENT_DOC_VERSION = 12 };

/* Another docType fails with ZQ_MSG_BAD_DOCUMENT_KIND. No DTD, schema or external entity is ever consulted. */
typedef struct ZQXMLInputDoc {
  uint32_t docType;
  union {
    const char* text;     /* ZQ_DOC_MEMORY: the NUL-terminated document */
    const char* fileName; /* ZQ_DOC_FILE: a local file; a name shaped like a URL is refused */
    const char* url;      /* ZQ_DOC_URL */
  };
} ZQXMLInputDoc;

/* Delivery fails with ZQ_MSG_BAD_DOCUMENT_KIND, ZQ_MSG_CANNOT_OPEN_OUTPUT or ZQ_MSG_WRITE_FAILED. */
typedef struct ZQXMLOutputDoc {
  uint32_t docType;
  union {
    char* text;           /* ZQ_DOC_MEMORY: each successful call stores a new text, without freeing the last one */
    const char* fileName; /* ZQ_DOC_FILE: created if need be, and appended to; never a name shaped like a URL */
    int32_t descriptor;   /* ZQ_DOC_DESCRIPTOR: written to and left open */
  };
} ZQXMLOutputDoc;

/*
 * Write what stands before and after the objects of a document: the XML declaration and, when withRoot is 1, the tags
 * of the "root" element that holds several objects. Both add to the status list and fail only as delivery does.
 */
ZQXML_API uint32_t SetDocHeaderToXML(ZQXMLOutputDoc* out, uint8_t withRoot, ZQStatusList* status);
ZQXML_API uint32_t SetDocFooterToXML(ZQXMLOutputDoc* out, uint8_t withRoot, ZQStatusList* status);

/*
 * Free the text of a memory document, which must come from the C heap, and with freeSelf the structure too.
 * File names and URLs stay the caller's. Null is ignored.
 */
ZQXML_API void FreeZQXMLInputDocInternal(ZQXMLInputDoc* doc, uint8_t freeSelf);
ZQXML_API void FreeZQXMLOutputDocInternal(ZQXMLOutputDoc* doc, uint8_t freeSelf);

ZQXML_END_DECLS
