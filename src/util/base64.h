#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "structs/heap.h"

namespace zqxml {

// Decoded bytes on the C heap, ready to be handed to an API structure. A zero byte follows them, so data is never
// null; a structure whose count is 0 must not be given it.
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

}  // namespace zqxml
