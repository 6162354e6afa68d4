#include "zqxml/library.h"

#include <atomic>

#include "api/catch_ladder.h"
#include "crypt/openssl_setup.h"
#include "crypt/zqencrypt.h"
#include "migrate/transformer.h"
#include "xml/guard/encoding_names.h"
#include "xml/setup/runtime.h"

namespace {

std::atomic<bool> initialised = false;  // Once a call has finished every step.

}  // namespace

uint32_t InitXMLParser(ZQStatusList* status) {
  if (initialised.load(std::memory_order_acquire)) return ZQ_STATUS_OK;
  return zqxml::Guarded(status, [] {
    // Each step keeps what it finished, so a call after a failure begins where that one stopped.
    zqxml::InitialiseXmlLibraries();
    zqxml::PrepareEncodingNames();
    zqxml::PrepareTransformers();
    zqxml::PrepareCrypto();
    // OpenSSL may have failed for good in a start of its own that came before ours, and then fetches its algorithms
    // all the same: Xerces starts libcurl, which starts libssh2, which starts OpenSSL.
    zqxml::TryPasswordCrypto();
    initialised.store(true, std::memory_order_release);
  });
}
