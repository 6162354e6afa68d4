#pragma once

#include <new>

#include <openssl/err.h>

#include "util/exception.h"

namespace zqxml {

// OpenSSL queues its errors per thread, and the host would take ours for failures of its own next call. While one of
// these lives, the host's entries are kept; whatever is queued behind them is dropped at the end.
class ErrorQueueGuard {
 public:
  ErrorQueueGuard() { ERR_set_mark(); }
  ~ErrorQueueGuard() { ERR_pop_to_mark(); }
  ErrorQueueGuard(const ErrorQueueGuard&) = delete;
  ErrorQueueGuard& operator=(const ErrorQueueGuard&) = delete;

  // For a failed call: a lack of memory is reported as such, not as a failure of the cipher.
  static void ThrowIfOutOfMemory() {
    const unsigned long last = ERR_peek_last_error();
    if (last != 0 && ERR_GET_REASON(last) == ERR_R_MALLOC_FAILURE) throw std::bad_alloc();
  }

  // For an OpenSSL call that tells whether it succeeded.
  static void Check(bool succeeded) {
    if (!succeeded) Throw(Message::EncryptionFailed);
  }

  [[noreturn]] static void Throw(Message failure) {
    ThrowIfOutOfMemory();
    throw ZQXMLException(failure);
  }
};

}  // namespace zqxml
