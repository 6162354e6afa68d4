// How the parser will read a document's bytes, decided as its reader decides it, so that a check on the bytes sees the
// characters that the parser sees.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <xercesc/framework/XMLRecognizer.hpp>

#include "xml/guard/shape_counter.h"

namespace zqxml {

struct DocumentReading {
  enum class Path {
    Bytes,     // As they are, a byte at a time (UnitForm width 1), or in code units of a fixed width.
    Decoded,   // Decoded here with the parser's own transcoder, and given to the parser as UTF-16.
    Refused,   // The parser refuses the declared encoding by itself: only the first line is given.
    Overlong,  // The declaration does not end within kDocumentHeadLimit, so its version is not known: refused.
  };
  Path path = Path::Bytes;
  UnitForm form;

  // What the parser is told the encoding is, so that it cannot read the document otherwise. Empty where it must sense
  // the encoding itself, to warn of the declaration as it would.
  std::u16string parserEncoding;

  // The first line, up to its '>', which the parser reads in the encoding sensed from the first bytes before it knows
  // the declared one: its bytes (with any byte-order mark) and, where the rest is decoded, its characters.
  size_t firstLineBytes = 0;
  std::u16string firstLine;

  // Where the rest is decoded: the encoding that the transcoder is made for, by name (in upper case, as Xerces finds
  // its own transcoders) where it is none of Xerces's own.
  xercesc::XMLRecognizer::Encodings restEncoding = xercesc::XMLRecognizer::OtherEncoding;
  std::u16string restName;
};

// The bytes that the parser reads its encoding from: enough to sense it and to read the first line.
inline constexpr size_t kDocumentHeadLimit = size_t{64} * 1024;

// Nothing while `head` is shorter than the start of the document that the decision needs, unless it is all there is
// (`isWhole`) or kDocumentHeadLimit long. `forced` is an encoding that the source imposes, or null.
std::optional<DocumentReading> SenseReading(std::span<const uint8_t> head, bool isWhole, const char16_t* forced);

// Whether the document's version (from a declaration that `text` begins with) makes NEL and U+2028 end lines.
bool EndsLinesBeyondAscii(std::u16string_view text);

}  // namespace zqxml
