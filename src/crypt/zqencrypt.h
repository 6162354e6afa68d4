// Passwords as documents carry them: encrypted, or as a salted digest. Empty key data stands for a key that is not
// configured, and throws CryptMissingInput like every other missing setting.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "crypt/buffer.h"

namespace zqxml {

inline constexpr size_t kMaxPasswordLength = 30;
inline constexpr size_t kEncryptedPasswordLength = 120;

// A text of kEncryptedPasswordLength characters, different each time. Throws CryptBadLength for a password of more
// than kMaxPasswordLength bytes.
std::string EncryptCharPasswordEx(std::string_view password, ByteView keyData);

// The clear password; that of the empty text is empty. Throws DecryptionFailed for a text that was not encrypted
// under this key, and CryptBadLength for one that was, but holds no password.
CryptBuffer DecryptPasswordEx(ByteView keyData, std::string_view text);

// The 28-character salted digest of the password's first kMaxPasswordLength bytes.
std::string HashPassword(std::string_view password);

// Encrypts a random value under a random key, decrypts it and digests it, with the algorithms and the generator of the
// calls above, so that a set-up which OpenSSL spoilt is found before any password meets it. Needs no key settings and
// traces nothing. Throws std::bad_alloc, or EncryptionFailed naming the step that failed.
void TryPasswordCrypto();

}  // namespace zqxml
