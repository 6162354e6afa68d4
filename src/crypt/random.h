#pragma once

#include <cstddef>

#include "crypt/buffer.h"

namespace zqxml {

// Bytes from OpenSSL's generator. Throws EncryptionFailed when it has none.
CryptBuffer GenRandomBytes(size_t count);

}  // namespace zqxml
