// Between the UTF-16 of the XML libraries and the code set of the process ("local" text). Unlike the libraries' own
// transcode, this follows the locale, takes no lock and alters nothing silently: a text that has no counterpart on
// the other side throws Message::XmlFailure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zqxml {

// XML cannot hold most control characters, so they travel as the private-use characters U+F8E0 to U+F8FE.
inline constexpr char16_t kControlCharOffset = 0xF8DF;

constexpr bool IsForbiddenControlChar(char32_t c) { return c >= 1 && c < ' ' && c != '\t' && c != '\n' && c != '\r'; }

// The control character that a private-use character stands for; any other character as it is.
constexpr char32_t RestoreControlChar(char32_t c) {
  return IsForbiddenControlChar(c - kControlCharOffset) ? c - kControlCharOffset : c;
}

// The first of the two UTF-16 units of a character beyond U+FFFF.
constexpr bool IsHighSurrogate(char16_t unit) { return (unit & 0xFC00) == 0xD800; }

// A string of the XML libraries; null is empty.
inline std::u16string_view ViewOf(const char16_t* text) { return text == nullptr ? u"" : text; }

std::string ToLocal(std::u16string_view text);
std::u16string ToUtf16(std::string_view local);
// The character's one or two UTF-16 units.
void AppendUtf16(char32_t c, std::u16string& text);

// For the text and attribute values of documents: ToLocal with the control characters restored.
std::string RestoreControlChars(std::u16string_view text);
void AppendRestoringControlChars(std::u16string_view text, std::string& local);

// For messages, which must get through: "?" stands in for what the code set lacks.
std::string ToLocalLossy(std::u16string_view text);

// The bytes that Xerces decodes itself, decoded as it decodes them, for whoever reads them ahead of it.
// The character that UTF-8 bytes begin with, and how many of them it takes; nothing where they begin no character.
struct Utf8Character {
  char32_t character;
  size_t size;
};
std::optional<Utf8Character> DecodeUtf8(std::string_view bytes) noexcept;
// windows-1252 is ISO-8859-1 but for the bytes from 0x80 to 0x9F; those that it leaves out stand for themselves.
char16_t FromWindows1252(uint8_t byte) noexcept;

// Takes the first character off a local text that is not empty.
char32_t TakeCharacter(std::string_view& local);

// The name of the process's code set in XML declarations.
std::string_view ProcessEncodingName();

}  // namespace zqxml
