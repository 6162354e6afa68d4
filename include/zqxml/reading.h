/* Reading definition documents. The objects of a parsed stream are taken out with the functions of getters.h. */
#pragma once

#include "zqxml/documents.h"
#include "zqxml/lists.h"
#include "zqxml/objects.h"
#include "zqxml/status.h"

ZQXML_BEGIN_DECLS

/* Reads any number of documents, for one thread at a time. A failed document leaves no trace in it. */
typedef struct ZQXMLParserHandle {
  struct ZQXMLParserBlock* block;
} ZQXMLParserHandle;

/* The objects of one document; null when there are none. It outlives its handle, and threads may share it. */
typedef struct ZQXMLParsedStream {
  struct ZQXMLParsedObjects* first;
} ZQXMLParsedStream;

/*
 * Fills the caller's holder, which is then freed with FreeZQXMLParserHandleInternal. Adds to the status list.
 * Fails with ZQ_MSG_NOT_INITIALISED or ZQ_MSG_NO_MEMORY, and leaves the holder as it was.
 */
ZQXML_API uint32_t CreateXMLParserHandle(ZQXMLParserHandle* handle, ZQStatusList* status);

/* With freeSelf the holder is freed too. Nothing at all happens to a holder that is null or empty. */
ZQXML_API void FreeZQXMLParserHandleInternal(ZQXMLParserHandle* handle, uint8_t freeSelf);

/*
 * Parses a document into a stream, migrating it first if its version is an older one. (A URL is never migrated.)
 *
 * A selection that is neither null nor empty keeps only the objects it names, those of the applications it names, and
 * lock blocks. An item for a VUI may name the views to keep.
 *
 * The outputs and the status list are emptied first, and stay empty after a failure; a null output is skipped. Free
 * them with FreeZQXMLParsedStreamInternal, FreeZQStructItemList and FreeZQFlatList. `items` and `applicationNames`
 * describe the stream's objects in document order. In a document without "root", a last object that was not selected
 * leaves an item of type ZQ_OBJECT_NONE.
 *
 * Fails with ZQ_MSG_CANNOT_OPEN_INPUT, with ZQ_MSG_XML_FAILURE for a document that is not well formed, with the number
 * of the first thing that the format does not allow (ZQ_MSG_ELEMENT_NOT_ALLOWED, ZQ_MSG_BAD_KEYWORD, ...) and its
 * position, or with ZQ_MSG_NOT_INITIALISED for an empty handle. The XML parser's warnings do not fail the call.
 */
ZQXML_API uint32_t ParseXMLDocument(ZQXMLParserHandle* handle, const ZQXMLInputDoc* in,
                                    const ZQStructItemList* selection, ZQXMLParsedStream* stream,
                                    ZQStructItemList* items, ZQNameList* applicationNames, ZQStatusList* status);

/*
 * Lists the objects under a document's "root" element, fields excepted, without building or checking them. The
 * children of a lock block are the objects it locks. Empties the status list and `names`, which may be null; free the
 * names with FreeZQObjectNameList. Fails like ParseXMLDocument, but a missing file is ZQ_MSG_XML_FAILURE.
 */
ZQXML_API uint32_t GetListXMLObjects(ZQXMLParserHandle* handle, const ZQXMLInputDoc* in, ZQObjectNameList* names,
                                     ZQStatusList* status);

/* With freeSelf the holder is freed too, otherwise left empty. Null is ignored. */
ZQXML_API void FreeZQXMLParsedStreamInternal(ZQXMLParsedStream* stream, uint8_t freeSelf);

ZQXML_END_DECLS
