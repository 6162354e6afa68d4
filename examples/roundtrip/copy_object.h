#pragma once

#include <zqxml/zqxml.h>

ZQXML_BEGIN_DECLS

/*
 * Takes the object that the item names out of the stream and writes it, without header or footer, in that version.
 * Returns the status type of the first call that fails, and leaves nothing allocated but output and status entries.
 * An object that the library only reads gives ZQ_STATUS_WARNING, without output and without a status entry.
 */
uint32_t CopyObject(const ZQXMLParsedStream* stream, const ZQStructItem* item, const char* applicationName,
                    uint32_t docVersion, ZQXMLOutputDoc* out, ZQStatusList* status);

ZQXML_END_DECLS
