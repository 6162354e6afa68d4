/*
 * Converts between bytes and Base64 text, with or without line breaks. Both encoders share one
 * routine that works in groups of three bytes, while the decoder gathers six bits per character
 * and emits a byte whenever eight are there.
 */
#include "util/base64.h"

#include <algorithm>
#include <array>
#include <new>

namespace zqxml {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// A multiple of 3, so only the last line can carry padding: 57 / 3 * 4 gives 76 characters.
constexpr size_t kBytesPerLine = 57;
constexpr uint8_t kSkip = 0xFF;

constexpr std::array<uint8_t, 256> kValues = [] {
  std::array<uint8_t, 256> values{};
  values.fill(kSkip);
  for (size_t i = 0; i < kAlphabet.size(); ++i) values[static_cast<uint8_t>(kAlphabet[i])] = static_cast<uint8_t>(i);
  return values;
}();

void AppendEncoded(std::span<const uint8_t> bytes, std::string& text) {
  for (size_t start = 0; start < bytes.size(); start += 3) {
    const size_t count = std::min<size_t>(3, bytes.size() - start);
    uint32_t group = 0;
    for (size_t i = 0; i < 3; ++i) group = group << 8 | (i < count ? bytes[start + i] : 0U);
    // A group of n bytes gives n + 1 characters and then padding: the single byte 0x4D becomes the
    // group 0x4D0000, whose indexes 19 and 16 give "TQ==".
    for (size_t i = 0; i < 4; ++i) text += i <= count ? kAlphabet[group >> (18 - 6 * i) & 63] : '=';
  }
}

}  // namespace

std::string Base64Encode(std::span<const uint8_t> bytes) {
  std::string text;
  AppendEncoded(bytes, text);
  return text;
}

std::string Base64EncodeLines(std::span<const uint8_t> bytes) {
  std::string text;
  for (size_t start = 0; start < bytes.size(); start += kBytesPerLine) {
    AppendEncoded(bytes.subspan(start, std::min(kBytesPerLine, bytes.size() - start)), text);
    text += '\n';
  }
  return text;
}

DecodedBytes Base64Decode(std::string_view text) {
  // An upper bound, since skipped characters yield nothing; the extra byte allocated below is the
  // zero that follows the data.
  const size_t maxSize = 3 * text.size() / 4;
  if (maxSize > UINT32_MAX) throw std::bad_alloc();
  DecodedBytes decoded{HeapPtr<uint8_t>(NewZeroedArray<uint8_t>(maxSize + 1))};
  uint8_t* next = decoded.data.get();
  uint32_t bits = 0;
  int bitCount = 0;
  for (const char c : text) {
    const uint8_t value = kValues[static_cast<uint8_t>(c)];
    if (value == kSkip) continue;
    bits = bits << 6 | value;
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      *next++ = static_cast<uint8_t>(bits >> bitCount);
    }
  }
  decoded.size = static_cast<uint32_t>(next - decoded.data.get());
  return decoded;
}

void Base64DecodeInto(std::string_view text, uint32_t& count, uint8_t*& bytes) {
  // Decoding comes before the free, so an exception leaves the old array and count untouched, and
  // the text may even lie in the old bytes.
  DecodedBytes decoded = Base64Decode(text);
  std::free(bytes);
  count = decoded.size;
  bytes = count > 0 ? decoded.data.release() : nullptr;
}

}  // namespace zqxml
