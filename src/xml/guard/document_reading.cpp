#include "xml/guard/document_reading.h"

#include <algorithm>
#include <array>
#include <bit>
#include <initializer_list>
#include <string_view>

#include <xercesc/util/XMLChar.hpp>
#include <xercesc/util/XMLEBCDICTranscoder.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace zqxml {
namespace {

using xercesc::XMLRecognizer;
using xercesc::XMLUni;
using Encoding = XMLRecognizer::Encodings;

std::u16string Upper(std::u16string_view name) {
  std::u16string upper(name);
  for (char16_t& c : upper) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  return upper;
}

bool IsOneOf(std::u16string_view name, std::initializer_list<const char16_t*> names) {
  for (const char16_t* other : names) {
    if (name == other) return true;
  }
  return false;
}

// Xerces's own decoders whose bytes below 0x80 are the ASCII characters, so that markup can be read from the bytes. Any
// other name is decoded here, which is exact whatever it names, and leaves the parser no converter of ICU's to make: a
// converter that it could not make for lack of memory it would report as an encoding that it does not know.
bool IsAsciiCompatible(std::u16string_view name) {
  return name == XMLUni::fgWin1252EncodingString ||
         IsOneOf(name, {XMLUni::fgISO88591EncodingString, XMLUni::fgISO88591EncodingString2,
                        XMLUni::fgISO88591EncodingString3, XMLUni::fgISO88591EncodingString4,
                        XMLUni::fgISO88591EncodingString5, XMLUni::fgISO88591EncodingString6,
                        XMLUni::fgISO88591EncodingString7, XMLUni::fgISO88591EncodingString8,
                        XMLUni::fgISO88591EncodingString9, XMLUni::fgISO88591EncodingString10,
                        XMLUni::fgISO88591EncodingString11, XMLUni::fgISO88591EncodingString12});
}

bool IsAscii(Encoding encoding) { return encoding == XMLRecognizer::UTF_8 || encoding == XMLRecognizer::US_ASCII; }

// The code unit width of Xerces's own fixed-width encodings, with their byte order, or nothing for the others.
std::optional<UnitForm> FixedForm(Encoding encoding) {
  switch (encoding) {
    case XMLRecognizer::UTF_16B:
      return UnitForm{2, true};
    case XMLRecognizer::UTF_16L:
      return UnitForm{2, false};
    case XMLRecognizer::UCS_4B:
      return UnitForm{4, true};
    case XMLRecognizer::UCS_4L:
      return UnitForm{4, false};
    case XMLRecognizer::XERCES_XMLCH:
      return UnitForm{2, std::endian::native == std::endian::big};
    default:
      return std::nullopt;
  }
}

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

struct FirstLine {
  size_t bytes = 0;
  std::u16string text;
};

// The first line as the parser's reader decodes it before it knows the declared encoding: up to the first '>' where the
// document starts with a declaration, or nothing (but a byte-order mark) where it does not.
std::optional<FirstLine> ReadFirstLine(std::span<const uint8_t> head, bool isWhole, Encoding sensed) {
  const bool ebcdic = sensed == XMLRecognizer::EBCDIC;
  const UnitForm form = FixedForm(sensed).value_or(UnitForm{});
  const auto starts = [head](std::initializer_list<uint8_t> bytes) {
    return head.size() >= bytes.size() && std::equal(bytes.begin(), bytes.end(), head.begin());
  };
  FirstLine line;
  line.text.reserve(64);  // Most declarations fit.
  if (form.width == 1 && starts({0xEF, 0xBB, 0xBF})) line.bytes = 3;
  if (form.width == 2 && (starts({0xFE, 0xFF}) || starts({0xFF, 0xFE}))) line.bytes = 2;
  if (form.width == 4 && (starts({0x00, 0x00, 0xFE, 0xFF}) || starts({0xFF, 0xFE, 0x00, 0x00}))) line.bytes = 4;
  const size_t start = line.bytes;
  for (size_t at = start; at + form.width <= head.size(); at += form.width) {
    char32_t unit = 0;
    for (size_t i = 0; i < form.width; ++i) unit = (unit << 8) | head[at + (form.bigEndian ? i : form.width - 1 - i)];
    if (ebcdic) unit = xercesc::XMLEBCDICTranscoder::xlatThisOne(static_cast<uint8_t>(unit));
    line.text += unit <= 0xFFFF ? static_cast<char16_t>(unit) : u'\uFFFD';
    line.bytes += form.width;
    if (line.text.size() == 6 && !(line.text.starts_with(u"<?xml") && IsSpace(line.text[5]))) {
      return FirstLine{start, {}};  // No declaration.
    }
    if (unit == '>') return line;
  }
  if (!isWhole && head.size() < kDocumentHeadLimit) return std::nullopt;
  return line.text.size() < 6 ? FirstLine{start, {}} : line;
}

// A pseudo-attribute of the declaration, loosely: the parser refuses a malformed one.
std::optional<std::u16string> DeclaredValue(std::u16string_view declaration, std::u16string_view name) {
  for (size_t at = declaration.find(name); at != std::u16string_view::npos; at = declaration.find(name, at + 1)) {
    if (at == 0 || !IsSpace(declaration[at - 1])) continue;
    size_t next = at + name.size();
    while (next < declaration.size() && IsSpace(declaration[next])) ++next;
    if (next == declaration.size() || declaration[next] != u'=') continue;
    ++next;
    while (next < declaration.size() && IsSpace(declaration[next])) ++next;
    if (next == declaration.size() || (declaration[next] != u'"' && declaration[next] != u'\'')) continue;
    const size_t end = declaration.find(declaration[next], next + 1);
    if (end == std::u16string_view::npos) return std::nullopt;
    return std::u16string(declaration.substr(next + 1, end - next - 1));
  }
  return std::nullopt;
}

bool IsDeclaration(std::u16string_view text) {
  return text.size() > 5 && text.starts_with(u"<?xml") && IsSpace(text[5]);
}

// The declared encoding as the reader takes it: a name of the UTF-16 or UCS-4 family keeps the sensed byte order, and
// is refused in any other encoding (nothing).
std::optional<Encoding> DeclaredEncoding(const std::u16string& declared, Encoding sensed) {
  if (IsOneOf(declared, {XMLUni::fgUTF16EncodingString, XMLUni::fgUTF16EncodingString2, XMLUni::fgUTF16EncodingString3,
                         XMLUni::fgUTF16EncodingString4, XMLUni::fgUTF16EncodingString5, XMLUni::fgUTF16EncodingString6,
                         XMLUni::fgUTF16EncodingString7})) {
    if (sensed == XMLRecognizer::UTF_16L || sensed == XMLRecognizer::UTF_16B) return sensed;
    return std::nullopt;
  }
  if (IsOneOf(declared, {XMLUni::fgUCS4EncodingString, XMLUni::fgUCS4EncodingString2, XMLUni::fgUCS4EncodingString3,
                         XMLUni::fgUCS4EncodingString4, XMLUni::fgUCS4EncodingString5})) {
    if (sensed == XMLRecognizer::UCS_4L || sensed == XMLRecognizer::UCS_4B) return sensed;
    return std::nullopt;
  }
  return XMLRecognizer::encodingForName(declared.c_str());
}

// An application can make the parser take NEL as a line end in XML 1.0 too.
bool NelEndsLines() { return xercesc::XMLChar1_0::isWhitespace(0x85); }

// The declarations that most documents begin with, each of which the steps of SenseReading read as UTF-8 bytes that
// the parser is told are UTF-8: they are known without those steps.
bool DeclaresPlainUtf8(std::span<const uint8_t> head) {
  constexpr std::string_view kPlain[] = {R"(<?xml version="1.0" encoding="UTF-8"?>)",
                                         "<?xml version='1.0' encoding='UTF-8'?>"};
  const std::string_view start(reinterpret_cast<const char*>(head.data()), head.size());
  return std::ranges::any_of(kPlain, [start](std::string_view plain) { return start.starts_with(plain); });
}

}  // namespace

bool EndsLinesBeyondAscii(std::u16string_view text) {
  return NelEndsLines() ||
         (IsDeclaration(text) && DeclaredValue(text.substr(0, text.find(u'>')), u"version") == u"1.1");
}

std::optional<DocumentReading> SenseReading(std::span<const uint8_t> head, bool isWhole, const char16_t* forced) {
  constexpr size_t kProbeBytes = 24;  // The most that Xerces's probe looks at.
  if (!isWhole && head.size() < kProbeBytes) return std::nullopt;
  DocumentReading reading;
  if (forced == nullptr && DeclaresPlainUtf8(head) && !NelEndsLines()) {
    reading.parserEncoding = XMLRecognizer::nameForEncoding(XMLRecognizer::UTF_8);
    return reading;
  }
  const std::u16string forcedName = forced == nullptr ? u"" : Upper(forced);
  const Encoding sensed = forced != nullptr ? XMLRecognizer::encodingForName(forcedName.c_str())
                                            : XMLRecognizer::basicEncodingProbe(head.data(), head.size());
  // A forced encoding is read whole, declaration and all, as the parser reads it.
  if (sensed == XMLRecognizer::OtherEncoding && !IsAsciiCompatible(forcedName)) {
    reading.path = DocumentReading::Path::Decoded;
    reading.restName = forcedName;
    reading.parserEncoding = XMLUni::fgXMLChEncodingString;
    return reading;
  }
  const Encoding lineEncoding = sensed == XMLRecognizer::OtherEncoding ? XMLRecognizer::UTF_8 : sensed;
  std::optional<FirstLine> line = ReadFirstLine(head, isWhole, lineEncoding);
  if (!line) return std::nullopt;
  // Beyond the head it could still declare XML 1.1, which would change where the parser ends lines and tags.
  if (!isWhole && IsDeclaration(line->text) && line->text.back() != u'>') {
    reading.path = DocumentReading::Path::Overlong;
    return reading;
  }
  const bool linesBeyondAscii = EndsLinesBeyondAscii(line->text);

  Encoding encoding = sensed;
  std::u16string name = forced != nullptr ? std::u16string(forced) : XMLRecognizer::nameForEncoding(sensed);
  const std::optional<std::u16string> declared = DeclaredValue(line->text, u"encoding");
  // The parser warns of a declared encoding that contradicts the sensed one, and goes on in the sensed one. Where the
  // bytes are given as they are, it sees the declaration for itself and warns.
  bool contradicted = false;
  if (forced == nullptr && IsDeclaration(line->text) && declared) {
    // A name that is not one is refused before any transcoder is looked for, and must never reach ICU, which copies
    // a name of other characters into a buffer too short for it.
    if (!xercesc::XMLString::isValidEncName(declared->c_str())) {
      reading.path = DocumentReading::Path::Refused;
      reading.firstLineBytes = line->bytes;
      return reading;
    }
    name = Upper(*declared);
    const std::optional<Encoding> taken = DeclaredEncoding(name, sensed);
    contradicted = !taken;
    encoding = taken.value_or(sensed);
    if (encoding != XMLRecognizer::OtherEncoding) name = XMLRecognizer::nameForEncoding(encoding);
  }

  const bool asciiLine = IsAscii(sensed) || sensed == XMLRecognizer::OtherEncoding;
  const bool asciiRest = IsAscii(encoding) || (encoding == XMLRecognizer::OtherEncoding && IsAsciiCompatible(name));
  if (asciiLine && asciiRest && !linesBeyondAscii) {
    if (encoding == XMLRecognizer::OtherEncoding) {
      reading.form.charset = name == XMLUni::fgWin1252EncodingString ? ByteCharset::Windows1252 : ByteCharset::Latin1;
    }
    // Told an encoding, the parser would read a UTF-8 mark as characters of it; alone, it passes over the mark and
    // then reads the declared encoding.
    const bool markedOtherwise = forced == nullptr && line->bytes > line->text.size() && encoding != sensed;
    if (!contradicted && !markedOtherwise) reading.parserEncoding = name;
    return reading;
  }
  if (encoding == sensed && FixedForm(sensed)) {
    reading.form = *FixedForm(sensed);
    reading.form.lineEndsBeyondAscii = linesBeyondAscii;
    if (!contradicted) reading.parserEncoding = name;
    return reading;
  }
  // Decoded, the document is read in the sensed encoding as the parser would read it, though without its warning.
  reading.path = DocumentReading::Path::Decoded;
  reading.parserEncoding = XMLUni::fgXMLChEncodingString;
  if (forced == nullptr) {
    reading.firstLineBytes = line->bytes;
    reading.firstLine = std::move(line->text);
  }
  reading.restEncoding = encoding;
  if (encoding == XMLRecognizer::OtherEncoding) reading.restName = name;
  return reading;
}

}  // namespace zqxml
