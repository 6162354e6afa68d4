#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "crypt/buffer.h"
#include "mapped/value_types.h"
#include "zqxml/values.h"

namespace zqxml {

// The local text of a value or of one of its parts; empty when the value has no such part.
std::string EntryValueToText(const ZQValueStruct& value, const FieldBinding& binding);

// Nothing for a null text, and for a value of a type that holds none.
std::optional<std::string_view> HeldText(const ZQValueStruct& value);

// A text as long as an encrypted password, or longer, is taken to be one and passes unchanged.
std::string EncryptUnlessEncrypted(std::string_view password, ByteView keyBlock);

}  // namespace zqxml
