/* Setting the library up. */
#pragma once

#include "zqxml/status.h"

ZQXML_BEGIN_DECLS

/*
 * Starts the XML libraries, makes what migration needs, sets OpenSSL up for passwords and tries it on a random value
 * under a random key, and sets the process's LC_NUMERIC to the user's locale. Call it once at start, before anything
 * that reads or writes a document; once a call has succeeded, further calls, from any thread, do nothing. Adds to the
 * status list. Fails with ZQ_MSG_NO_MEMORY, with ZQ_MSG_ENCRYPTION_FAILED where OpenSSL cannot be set up or fails the
 * trial, or with ZQ_MSG_NOT_INITIALISED for another cause. A failed call keeps each step that it finished: the XML
 * libraries once both have started (and LC_NUMERIC), the transformers once all are made, and OpenSSL's algorithms once
 * fetched with its generator seeded; of the step that failed it keeps nothing, and the next call goes on from there.
 * The README names the failures inside the libraries' own set-up that no later call can mend.
 */
ZQXML_API uint32_t InitXMLParser(ZQStatusList* status);

ZQXML_END_DECLS
