#include "crypt/random.h"

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>

#include <openssl/rand.h>

#include "crypt/error_queue.h"
#include "crypt/trace.h"
#include "util/exception.h"

namespace zqxml {
namespace {

// What tells this process and this moment from others. The generator hashes what it is given, so no mixing is needed.
std::array<uint64_t, 5> GatherSeedBytes() {
  static const int kInLibrary = 0;
  return {static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()),
          static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()),
          static_cast<uint64_t>(getpid()), reinterpret_cast<uintptr_t>(__builtin_frame_address(0)),
          reinterpret_cast<uintptr_t>(&kInLibrary)};
}

// These bytes can be guessed, so they count as no entropy: OpenSSL's own seeding stays in charge.
void SeedRandomPool() {
  const auto seed = GatherSeedBytes();
  RAND_add(seed.data(), sizeof seed, 0.0);
}

}  // namespace

CryptBuffer GenRandomBytes(size_t count) {
  const ErrorQueueGuard errors;
  static std::once_flag seeded;
  std::call_once(seeded, SeedRandomPool);

  CryptBuffer bytes(count);
  const bool drawn = RAND_bytes_ex(nullptr, bytes.data(), bytes.size(), 0) == 1;
  CryptoTrace(kTraceEntry, "GenRandomBytes Return:%d\n", drawn ? 0 : ZQ_MSG_ENCRYPTION_FAILED);
  if (!drawn) ErrorQueueGuard::Throw(Message::EncryptionFailed);
  return bytes;
}

}  // namespace zqxml
