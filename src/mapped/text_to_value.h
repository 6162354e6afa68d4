#pragma once

#include <string_view>

#include "mapped/value_types.h"
#include "zqxml/values.h"

namespace zqxml {

// What becomes of a password that does not arrive encrypted.
enum class PasswordMode : bool { Keep, Hash };

// Fills a null value from a local text, or adds one part to a currency or attachment. The value can be released
// whatever is thrown.
void TextToEntryValue(std::string_view text, const FieldBinding& binding, PasswordMode mode, ZQValueStruct& value);

}  // namespace zqxml
