#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "structs/heap.h"

namespace zqxml {

// Decoded bytes on the C heap. A zero byte follows them, so data is never null.
struct DecodedBytes {
  HeapPtr<uint8_t> data;
  uint32_t size = 0;

  std::span<const uint8_t> View() const { return {data.get(), size}; }
};

std::string Base64Encode(std::span<const uint8_t> bytes);

// Lines of 76 characters, each ending in a line feed, the last one too.
std::string Base64EncodeLines(std::span<const uint8_t> bytes);

// Skips whatever is not in the alphabet, so no text is malformed.
DecodedBytes Base64Decode(std::string_view text);

// Replaces the bytes that an API structure owns. Without any the array is null, since a count of 0 frees nothing.
void Base64DecodeInto(std::string_view text, uint32_t& count, uint8_t*& bytes);

}  // namespace zqxml
