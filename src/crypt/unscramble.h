#pragma once

#include <string_view>

#include "crypt/buffer.h"
#include "crypt/key_settings.h"

namespace zqxml {

// Restores a password from the older, scrambled form. Throws CryptBadLength unless the value has kScrambledLength
// bytes.
CryptBuffer UnscrambleFieldValue(const UnscrambleTables& tables, std::string_view value);

}  // namespace zqxml
