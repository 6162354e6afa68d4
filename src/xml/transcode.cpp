/*
 * Converts text between UTF-16 and the code set of the process one character at a time, with a
 * char32_t code point as the middle form. UTF-8 is computed here; any other code set goes through
 * a table of 128 entries, read by index to decode and searched to encode. The three ways of
 * writing local text share one loop, which copies ASCII itself, and differ only in the callback
 * that gets each other character: throw, restore a control character first, or put a "?".
 */
#include "xml/transcode.h"

#include <algorithm>
#include <array>
#include <bit>

#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLException.hpp>

#include "util/exception.h"
#include "zqutl/code_set.h"

namespace zqxml {
namespace {

constexpr char32_t kFirstNonAscii = 0x80;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

[[noreturn]] void ThrowNotTranscodable() {
  throw ZQXMLException(Message::XmlFailure, "A text cannot be converted to or from the code set of the process.");
}

bool IsSurrogate(char32_t c) { return c >= kFirstHighSurrogate && c <= kLastSurrogate; }

bool IsUtf8() { return GetProcessCodeSet() == kUtf8CodeSet; }

// What the bytes from 0x80 up mean in a single-byte code set; 0 where they mean nothing.
using UpperHalf = std::array<char16_t, 128>;

// Asked of the transcoder that the parser will use on our output, so that the two cannot disagree.
char16_t DecodeByte(XMLByte byte) {
  try {
    const xercesc::TranscodeFromStr decoded(&byte, 1, std::string(ProcessEncodingName()).c_str());
    const char16_t c = decoded.str()[0];
    // An ASCII result is dropped too, so an entry is either 0 or at least 0x80, and the search for
    // a non-ASCII character can never stop at an entry without meaning.
    return c >= kFirstNonAscii && c != u'\uFFFD' ? c : u'\0';
  } catch (const xercesc::XMLException&) {
    return u'\0';
  }
}

const UpperHalf& ProcessUpperHalf() {
  // Built at the first call and kept until the process ends; threads that arrive meanwhile wait
  // for it, as C++ promises for a local static.
  static const UpperHalf upperHalf = [] {
    UpperHalf characters;
    for (size_t i = 0; i < characters.size(); ++i) characters[i] = DecodeByte(static_cast<XMLByte>(kFirstNonAscii + i));
    return characters;
  }();
  return upperHalf;
}

void AppendUtf8(char32_t c, std::string& local) {
  int continuations = c < 0x800 ? 1 : c < kFirstSupplementary ? 2 : 3;
  // The shift leaves the length marker in the low byte, and the cast drops the rest. U+20AC has
  // two continuations: 0xFF80 >> 2 ends in 0xE0, and with 0x20AC >> 12 = 2 that gives 0xE2; 0x82
  // and 0xAC follow.
  local += static_cast<char>(0xFF80 >> continuations | static_cast<int>(c >> 6 * continuations));
  while (continuations-- > 0) local += static_cast<char>(0x80 | (c >> 6 * continuations & 0x3F));
}

char32_t TakeUtf8(std::string_view& local) {
  const std::optional<Utf8Character> taken = DecodeUtf8(local);
  if (!taken) ThrowNotTranscodable();
  local.remove_prefix(taken->size);
  return taken->character;
}

// A surrogate without its partner comes out as it is.
char32_t TakeUtf16(std::u16string_view& text) {
  const char16_t first = text.front();
  text.remove_prefix(1);
  if (!IsHighSurrogate(first) || text.empty()) return first;
  const char32_t second = text.front();
  // The second unit is taken only when it completes the pair; otherwise it stays in the text and
  // is read next as a character of its own.
  if (!IsSurrogate(second) || second < kFirstLowSurrogate) return first;
  text.remove_prefix(1);
  // For D83D DE00 this is 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
  return kFirstSupplementary + ((first - kFirstHighSurrogate) << 10) + (second - kFirstLowSurrogate);
}

// Appends nothing when it returns false, so a caller can still put something else in the
// character's place.
bool TryAppendCharacter(char32_t c, std::string& local) {
  if (IsSurrogate(c)) return false;
  if (c < kFirstNonAscii) {
    local += static_cast<char>(c);
  } else if (IsUtf8()) {
    AppendUtf8(c, local);
  } else {
    const UpperHalf& upperHalf = ProcessUpperHalf();
    // A character beyond U+FFFF equals no 16-bit entry and so is not found. If two bytes mean the
    // same character, the lower one is written.
    const auto* const found = std::ranges::find(upperHalf, c);
    if (found == upperHalf.end()) return false;
    local += static_cast<char>(kFirstNonAscii + (found - upperHalf.begin()));
  }
  return true;
}

void AppendCharacter(char32_t c, std::string& local) {
  if (!TryAppendCharacter(c, local)) ThrowNotTranscodable();
}

// Narrows runs of ASCII, which every code set shares, in place and leaves the other characters to the callback.
template <class AppendOther>
void AppendLocal(std::u16string_view text, std::string& local, AppendOther appendOther) {
  while (!text.empty()) {
    const auto* const asciiEnd = std::ranges::find_if(text, [](char16_t c) { return c >= kFirstNonAscii; });
    const auto count = static_cast<size_t>(asciiEnd - text.begin());
    local.resize(local.size() + count);
    // The address is taken after the resize, which may move the buffer.
    std::transform(text.begin(), asciiEnd, local.data() + local.size() - count,
                   [](char16_t c) { return static_cast<char>(c); });
    text.remove_prefix(count);
    // TakeUtf16 reads the front unit, so a text that ended with its ASCII run must not get there.
    if (!text.empty()) appendOther(TakeUtf16(text), local);
  }
}

}  // namespace

std::string ToLocal(std::u16string_view text) {
  std::string local;
  AppendLocal(text, local, AppendCharacter);
  return local;
}

void AppendUtf16(char32_t c, std::u16string& text) {
  if (c < kFirstSupplementary) {
    text += static_cast<char16_t>(c);
  } else {
    text += static_cast<char16_t>(kFirstHighSurrogate + ((c - kFirstSupplementary) >> 10));
    // No subtraction is needed here, since 0x10000 has none of the low ten bits: U+1F600 gives
    // D83D, then 0x1F600 & 0x3FF = 0x200 and so DE00.
    text += static_cast<char16_t>(kFirstLowSurrogate + (c & 0x3FF));
  }
}

std::u16string ToUtf16(std::string_view local) {
  std::u16string text;
  // Enough for any input: no character takes more UTF-16 units than it has local bytes, four bytes
  // of UTF-8 giving two units.
  text.reserve(local.size());
  while (!local.empty()) {
    AppendUtf16(TakeCharacter(local), text);
  }
  return text;
}

std::string RestoreControlChars(std::u16string_view text) {
  std::string local;
  AppendRestoringControlChars(text, local);
  return local;
}

void AppendRestoringControlChars(std::u16string_view text, std::string& local) {
  // Only non-ASCII characters come here, which the private-use ones are. U+F8E0 becomes 0x01,
  // which is then appended as plain ASCII.
  AppendLocal(text, local, [](char32_t c, std::string& out) { AppendCharacter(RestoreControlChar(c), out); });
}

std::string ToLocalLossy(std::u16string_view text) {
  std::string local;
  AppendLocal(text, local, [](char32_t c, std::string& out) {
    if (!TryAppendCharacter(c, out)) out += '?';
  });
  return local;
}

// The bytes must not be empty.
std::optional<Utf8Character> DecodeUtf8(std::string_view bytes) noexcept {
  constexpr char32_t kLeastOfLength[] = {0, 0, kFirstNonAscii, 0x800, kFirstSupplementary};
  const auto lead = static_cast<uint8_t>(bytes.front());
  if (lead < kFirstNonAscii) return Utf8Character{lead, 1};
  const auto length = static_cast<size_t>(std::countl_one(lead));
  // A stray continuation byte has a single leading one, so it is refused here, as is a sequence
  // that the end of the bytes cuts short.
  if (length < 2 || length > 4 || length > bytes.size()) return std::nullopt;
  // The shift binds first: for 0xE2 the length is 3, the mask 0x0F and the first bits 2.
  char32_t c = lead & 0x7FU >> length;
  for (const char byte : bytes.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    c = c << 6 | (byte & 0x3F);
  }
  // Refuses longer forms than a character needs: C1 BF would give 0x7F, below the least for two
  // bytes.
  if (c < kLeastOfLength[length] || c > kLastCharacter || IsSurrogate(c)) return std::nullopt;
  return Utf8Character{c, length};
}

char16_t FromWindows1252(uint8_t byte) noexcept {
  static constexpr std::array<char16_t, 32> kDiffering = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
  };
  return byte >= 0x80 && byte < 0xA0 ? kDiffering[byte - 0x80] : char16_t{byte};
}

char32_t TakeCharacter(std::string_view& local) {
  const char32_t byte = static_cast<uint8_t>(local.front());
  // Comes before the byte is removed, because TakeUtf8 needs the lead byte to find the length.
  if (byte >= kFirstNonAscii && IsUtf8()) return TakeUtf8(local);
  local.remove_prefix(1);
  if (byte < kFirstNonAscii) return byte;
  const char16_t c = ProcessUpperHalf()[byte - kFirstNonAscii];
  if (c == u'\0') ThrowNotTranscodable();
  return c;
}

std::string_view ProcessEncodingName() {
  static const std::string_view name = MakeXmlEncodingName(GetCharsetName(GetProcessCodeSet()));
  return name.empty() ? "UTF-8" : name;
}

}  // namespace zqxml
