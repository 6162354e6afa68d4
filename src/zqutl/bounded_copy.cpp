/*
 * Cuts texts to a byte limit without splitting a UTF-8 character; the copy adds the closing NUL.
 */
#include "zqutl/bounded_copy.h"

#include "zqutl/code_set.h"

namespace zqxml {

std::string_view CutText(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  size_t length = maxBytes;
  if (GetProcessCodeSet() == kUtf8CodeSet) {
    // With the bytes 61 C3 A9 and a limit of 2, A9 continues a character, so the length drops to
    // 1.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (length > 0 && continuesCharacter(text[length])) --length;
  }
  return text.substr(0, length);
}

void CopyBounded(char* destination, std::string_view source, size_t maxBytes) {
  const std::string_view kept = CutText(source, maxBytes);
  destination[kept.copy(destination, kept.size())] = '\0';
}

}  // namespace zqxml
