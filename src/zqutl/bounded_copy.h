#pragma once

#include <cstddef>
#include <string_view>

namespace zqxml {

// The longest beginning of the text that has at most maxBytes bytes and ends with a whole character.
std::string_view CutText(std::string_view text, size_t maxBytes);

// Stores CutText(source, maxBytes) and a NUL; the destination holds maxBytes + 1 bytes.
void CopyBounded(char* destination, std::string_view source, size_t maxBytes);

template <size_t N>
void CopyBounded(char (&destination)[N], std::string_view source) {
  CopyBounded(destination, source, N - 1);
}

}  // namespace zqxml
