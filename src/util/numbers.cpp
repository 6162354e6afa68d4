#include "util/numbers.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace zqxml {
namespace {

template <class Result>
Result Narrow(int64_t value) {
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<Result>::min();
  if (value > std::numeric_limits<uint32_t>::max()) return std::numeric_limits<Result>::max();
  return static_cast<Result>(value);
}

template <class... Format>
std::string ToChars(double value, Format... format) {
  char text[400];  // The longest fixed notation, that of the smallest double, has 327 characters.
  return {text, std::to_chars(text, std::end(text), value, format...).ptr};
}

bool ReadsBackAs(std::string_view text, double value) {
  double read = 0;
  std::from_chars(text.data(), text.data() + text.size(), read);
  return read == value || std::isnan(value);
}

}  // namespace

int64_t ParseInteger(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);

  constexpr uint64_t kLimit = std::numeric_limits<int64_t>::max();
  uint64_t magnitude = 0;
  const std::errc error = std::from_chars(text.data(), text.data() + text.size(), magnitude).ec;
  const auto value =
      static_cast<int64_t>(error == std::errc::result_out_of_range ? kLimit : std::min(magnitude, kLimit));
  return negative ? -value : value;
}

int32_t ParseSigned(std::string_view text) { return Narrow<int32_t>(ParseInteger(text)); }

uint32_t ParseUnsigned(std::string_view text) { return Narrow<uint32_t>(ParseInteger(text)); }

double ParseReal(std::string_view text) {
  // The C library has this locale built in: asking for it allocates nothing.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  std::string number(text);
  std::ranges::replace(number, ',', '.');
  return strtod_l(number.c_str(), nullptr, cLocale);
}

std::string FormatFixedReal(double value) {
  std::string text = FormatRoundedReal(value, 6);
  return ReadsBackAs(text, value) ? text : ToChars(value, std::chars_format::fixed);
}

std::string FormatGeneralReal(double value, int significantDigits) {
  for (int digits = significantDigits;; ++digits) {
    std::string text = ToChars(value, std::chars_format::general, digits);
    if (digits >= std::numeric_limits<double>::max_digits10 || ReadsBackAs(text, value)) return text;
  }
}

std::string FormatRoundedReal(double value, int decimals) { return ToChars(value, std::chars_format::fixed, decimals); }

}  // namespace zqxml
