// Numbers to text and back. None of it depends on the locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zqxml {

// Reads white space, a sign and the digits that follow, and ignores the rest; no digits is 0. Saturates.
int64_t ParseInteger(std::string_view text);

// As ParseInteger. Peers write the same 32 bits signed or unsigned, so -2^31 to 2^32-1 keep their bits in both;
// anything beyond becomes the nearest bound of the result type.
int32_t ParseSigned(std::string_view text);
uint32_t ParseUnsigned(std::string_view text);

// As atof, with "." or "," for the decimal point: stored documents hold both.
double ParseReal(std::string_view text);

// The 32 bits as "%d" and as "%u" show them.
inline std::string FormatSigned(int32_t value) { return std::to_string(value); }
inline std::string FormatSigned(uint32_t value) { return FormatSigned(static_cast<int32_t>(value)); }
inline std::string FormatUnsigned(uint32_t value) { return std::to_string(value); }
inline std::string FormatUnsigned(int32_t value) { return FormatUnsigned(static_cast<uint32_t>(value)); }

// "%f" and "%.*g", with as many more digits as it takes to read back as the same number.
std::string FormatFixedReal(double value);
std::string FormatGeneralReal(double value, int significantDigits = 6);

// "%.*f": rounds to that many decimals.
std::string FormatRoundedReal(double value, int decimals);

}  // namespace zqxml
