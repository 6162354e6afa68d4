/* Setting the library up. */
#pragma once

#include "zqxml/status.h"

ZQXML_BEGIN_DECLS

/*
 * Starts the XML libraries and sets the process's LC_NUMERIC to the user's locale. Call it before anything that reads
 * or writes a document; further calls, from any thread, do nothing more. Adds to the status list.
 * Fails with ZQ_MSG_NOT_INITIALISED, and then fails the same way on every later call.
 */
ZQXML_API uint32_t InitXMLParser(ZQStatusList* status);

ZQXML_END_DECLS
