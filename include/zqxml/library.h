/* Setting the library up. */
#pragma once

#include "zqxml/status.h"

ZQXML_BEGIN_DECLS

/*
 * Starts the XML libraries, makes what migration needs, sets OpenSSL up for passwords, and sets the process's
 * LC_NUMERIC to the user's locale. Call it once at start, before anything that reads or writes a document; further
 * calls, from any thread, do nothing more. Adds to the status list. Fails with ZQ_MSG_NO_MEMORY, with
 * ZQ_MSG_ENCRYPTION_FAILED where OpenSSL cannot be set up, or with ZQ_MSG_NOT_INITIALISED for another cause; a failed
 * call keeps nothing of what it began, and the next call tries again. The README names the failed allocations that
 * this call alone may not survive.
 */
ZQXML_API uint32_t InitXMLParser(ZQStatusList* status);

ZQXML_END_DECLS
