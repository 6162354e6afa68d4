// The data cipher and the salt step. DES and MD5 are weak, but they are what the server speaks.
#pragma once

#include <array>
#include <cstdint>

#include "crypt/buffer.h"

namespace zqxml {

inline constexpr uint32_t kDesCbcAlgorithm = 1;

struct CryptKeyInfo {
  ByteView keyData;  // The DES key, then the IV; further bytes are not used.
  uint32_t algorithm = kDesCbcAlgorithm;
  std::array<uint8_t, 8> macKey = {};
};

// The encrypted data, followed by the encrypted HMAC-MD5 of the clear data. Both directions throw CryptBadAlgorithm,
// CryptBadLength for short key data, and EncryptionFailed when OpenSSL fails.
CryptBuffer EncryptData(const CryptKeyInfo& key, ByteView data);

// Throws DecryptionFailed, and never says why, for anything that EncryptData did not make under this key.
CryptBuffer DecryptData(const CryptKeyInfo& key, ByteView data);

// The data encrypted under a fresh random key, followed by that key. Both directions throw CryptMissingInput when
// no salt IV is configured.
CryptBuffer SaltEncrypt(ByteView data);
CryptBuffer SaltDecrypt(ByteView data);

CryptBuffer Md5Digest(ByteView data);

}  // namespace zqxml
