// Bytes read as whole words, the first of them as the lowest byte, so that a scan can look at several at once.
#pragma once

#include <bit>
#include <cstddef>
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

// Fewer than eight bytes as LoadWord would give them, without reading past them: two loads that may overlap. Whole
// loads, since copying fewer bytes than a word and then reading it as one stalls the processor.
inline uint64_t LoadShortWord(const void* from, size_t size) {
  const auto* const bytes = static_cast<const unsigned char*>(from);
  if (size >= 4) return LoadHalfWord(bytes) | uint64_t{LoadHalfWord(bytes + size - 4)} << (8 * (size - 4));
  if (size == 0) return 0;
  const auto at = [bytes](size_t i) { return uint64_t{bytes[i]} << (8 * i); };
  return at(0) | at(size / 2) | at(size - 1);
}

}  // namespace zqxml
