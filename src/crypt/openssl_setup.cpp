#include "crypt/openssl_setup.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include "crypt/error_queue.h"
#include "util/unload.h"

namespace zqxml {
namespace {

std::mutex preparing;
std::atomic<const CryptoAlgorithms*> prepared = nullptr;

// What tells this process and this moment from others. The generator hashes what it is given, so no mixing is needed.
std::array<uint64_t, 5> GatherSeedBytes() {
  static const int kInLibrary = 0;
  return {static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()),
          static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()),
          static_cast<uint64_t>(getpid()), reinterpret_cast<uintptr_t>(__builtin_frame_address(0)),
          reinterpret_cast<uintptr_t>(&kInLibrary)};
}

// Makes the generator that every thread's own generators draw from. The seed bytes can be guessed, so they go in as
// additional input, which counts as no entropy: OpenSSL's own seeding stays in charge.
void PrepareRandomPool() {
  EVP_RAND_CTX* const primary = RAND_get0_primary(nullptr);
  ErrorQueueGuard::Check(primary != nullptr);
  const auto seed = GatherSeedBytes();
  ErrorQueueGuard::Check(
      EVP_RAND_reseed(primary, 0, nullptr, 0, reinterpret_cast<const unsigned char*>(seed.data()), sizeof seed) == 1);
}

std::unique_ptr<const CryptoAlgorithms> FetchAlgorithms() {
  // The first fetch would load the configuration; doing it here keeps that out of later calls too. Once OpenSSL has
  // failed to make its default context, every later use of it would crash on the context's missing lock.
  ErrorQueueGuard::Check(OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG, nullptr) == 1 &&
                         OSSL_LIB_CTX_get0_global_default() != nullptr);
  auto algorithms = std::make_unique<CryptoAlgorithms>();
  // Single DES would need the legacy provider loaded into the host. Triple DES under one key gives the same bytes.
  algorithms->tripleDesCbc.reset(EVP_CIPHER_fetch(nullptr, "DES-EDE3-CBC", nullptr));
  algorithms->md5.reset(EVP_MD_fetch(nullptr, "MD5", nullptr));
  algorithms->hmac.reset(EVP_MAC_fetch(nullptr, "HMAC", nullptr));
  ErrorQueueGuard::Check(algorithms->tripleDesCbc && algorithms->md5 && algorithms->hmac);
  return algorithms;
}

}  // namespace

void PrepareCrypto() {
  if (prepared.load(std::memory_order_acquire) != nullptr) return;
  const std::lock_guard lock(preparing);
  if (prepared.load(std::memory_order_relaxed) != nullptr) return;
  const ErrorQueueGuard errors;
  std::unique_ptr<const CryptoAlgorithms> algorithms = FetchAlgorithms();
  PrepareRandomPool();
  static const AtUnload kRelease([] { delete prepared.exchange(nullptr); });
  prepared.store(algorithms.release(), std::memory_order_release);
}

const CryptoAlgorithms& Algorithms() {
  PrepareCrypto();
  return *prepared.load(std::memory_order_acquire);
}

}  // namespace zqxml
