#pragma once

#include <openssl/err.h>

namespace zqxml {

// OpenSSL queues its errors per thread, and the host would take ours for failures of its own next call. While one of
// these lives, the host's entries are kept; whatever is queued behind them is dropped at the end.
class ErrorQueueGuard {
 public:
  ErrorQueueGuard() { ERR_set_mark(); }
  ~ErrorQueueGuard() { ERR_pop_to_mark(); }
  ErrorQueueGuard(const ErrorQueueGuard&) = delete;
  ErrorQueueGuard& operator=(const ErrorQueueGuard&) = delete;
};

}  // namespace zqxml
