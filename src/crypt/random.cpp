/*
 * Draws random bytes from OpenSSL's generator, once PrepareCrypto has seeded it, and traces the
 * outcome before it throws, so that a failed draw is traced too.
 */
#include "crypt/random.h"

#include <openssl/rand.h>

#include "crypt/error_queue.h"
#include "crypt/openssl_setup.h"
#include "crypt/trace.h"
#include "util/exception.h"

namespace zqxml {

CryptBuffer GenRandomBytes(size_t count) {
  PrepareCrypto();
  const ErrorQueueGuard errors;
  CryptBuffer bytes(count);
  const bool drawn = RAND_bytes_ex(nullptr, bytes.data(), bytes.size(), 0) == 1;
  CryptoTrace(kTraceEntry, "GenRandomBytes Return:%d\n", drawn ? 0 : ZQ_MSG_ENCRYPTION_FAILED);
  if (!drawn) ErrorQueueGuard::Throw(Message::EncryptionFailed);
  return bytes;
}

}  // namespace zqxml
