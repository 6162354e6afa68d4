/*
 * Wraps the C library's conversions between instants and local time, which follow the process's
 * time zone.
 */
#include "zqutl/local_time.h"

namespace zqxml {

std::optional<std::tm> BreakDownLocalTime(uint32_t seconds) {
  const std::time_t instant = seconds;
  std::tm fields{};
  if (localtime_r(&instant, &fields) == nullptr) return std::nullopt;
  return fields;
}

int64_t ComposeLocalTime(std::tm fields) {
  // A negative value makes mktime work out itself whether daylight saving applies.
  fields.tm_isdst = -1;
  return std::mktime(&fields);
}

uint32_t GetCurrentSeconds() { return static_cast<uint32_t>(std::time(nullptr)); }

}  // namespace zqxml
