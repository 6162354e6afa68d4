// Bytes read as whole words, the first of them as the lowest byte, so that a scan can look at several at once.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace zqxml {

inline uint64_t LoadWord(const void* bytes) {
  uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

inline uint32_t LoadHalfWord(const void* bytes) {
  uint32_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap32(word);
  return word;
}

}  // namespace zqxml
