#pragma once

#include <cstdint>

namespace zqxml {

// A line is written when its mask shares a bit with the trace level.
inline constexpr uint32_t kTraceFailure = 2;
inline constexpr uint32_t kTraceMacMismatch = 134;
inline constexpr uint32_t kTraceMacLength = 192;
inline constexpr uint32_t kTraceEntry = 256;
inline constexpr uint32_t kTracePassword = 512;

// Appends a line to the file that ZQCRYPTOTRACE names, if any. Never pass it a key, a MAC or a password in any form.
[[gnu::format(printf, 2, 3)]] void CryptoTrace(uint32_t mask, const char* format, ...);

// While one lives, the calling thread traces nothing, and does not open the trace either: for work of the layer that
// no caller asked for.
class SilentTrace {
 public:
  SilentTrace();
  ~SilentTrace();
  SilentTrace(const SilentTrace&) = delete;
  SilentTrace& operator=(const SilentTrace&) = delete;
};

}  // namespace zqxml
