// OpenSSL sets much of itself up on first use, and part of that set-up, once an allocation in it has failed, stays
// failed for the life of the process or crashes. The library does all of it ahead, from InitXMLParser, and keeps the
// algorithms that it fetched, so that a later call meets none of it.
#pragma once

#include <memory>

#include <openssl/evp.h>

namespace zqxml {

template <auto Free>
struct FreedWith {
  void operator()(auto* object) const { Free(object); }
};

struct CryptoAlgorithms {
  std::unique_ptr<EVP_CIPHER, FreedWith<&EVP_CIPHER_free>> tripleDesCbc;
  std::unique_ptr<EVP_MD, FreedWith<&EVP_MD_free>> md5;
  std::unique_ptr<EVP_MAC, FreedWith<&EVP_MAC_free>> hmac;
};

// OpenSSL's own initialisation, its configuration, the algorithms above and the random generator, seeded: once per
// process. Throws std::bad_alloc or Message::EncryptionFailed, and then caches nothing, so a later call tries again.
void PrepareCrypto();

// Prepares first if no call has yet succeeded. The algorithms last until the library is unloaded.
const CryptoAlgorithms& Algorithms();

}  // namespace zqxml
