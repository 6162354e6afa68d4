#pragma once

#include <cstdint>
#include <string_view>

namespace zqxml {

inline constexpr uint32_t kUnknownCodeSet = 0;
inline constexpr uint32_t kUtf8CodeSet = 65;

// The code set of every text in the API: that of the environment's locale when first asked, UTF-8 for C and POSIX.
// It is UTF-8 or a single-byte superset of ASCII.
uint32_t GetProcessCodeSet();

// The code set that an encoding name or a locale's character-set name stands for. Case and punctuation do not count.
uint32_t GetCodeSetOfName(std::string_view encodingName);

// The server's name of a code set; empty for an unknown one.
std::string_view GetCharsetName(uint32_t codeSet);

// The name that XML declarations use for a character set; empty when there is none.
std::string_view MakeXmlEncodingName(std::string_view charsetName);

}  // namespace zqxml
