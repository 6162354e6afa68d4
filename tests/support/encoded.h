// Documents in other encodings, made as a peer would make them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <xercesc/util/TransService.hpp>

namespace zqxml::test {

// Encodes with the parser's own transcoding service.
class Encoder {
 public:
  explicit Encoder(const char* encoding);  // Throws std::runtime_error for an encoding that it lacks.

  // Throws an XMLException for a character that the encoding lacks.
  std::string operator()(std::u16string_view text);

 private:
  std::unique_ptr<xercesc::XMLTranscoder> transcoder_;
};

inline std::string Encoded(std::u16string_view text, const char* encoding) { return Encoder(encoding)(text); }

// The characters of an ASCII text.
inline std::u16string Utf16(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

// A way in which documents come: an encoding and a version of XML, each read differently.
struct DocumentEncoding {
  const char* encoding;     // The name that the encoder knows it by.
  bool declarationInAscii;  // As the parser reads it before it knows the declared encoding.
  const char* version = "1.0";
  std::u16string separator = u" ";  // A white space, one that ends lines where the version has more.
  const char* declared = nullptr;   // As the declaration names it, where that differs from the encoding.
  std::string_view mark;            // A byte-order mark.

  std::string Name() const;

  // Ends with a line end.
  std::u16string Declaration(const char* declaredEncoding) const;

  // The body after the declaration, all in the encoding and with the mark.
  std::string Document(std::u16string_view body) const;
};

// Every kind of encoding and both versions of XML.
const std::vector<DocumentEncoding>& DocumentEncodings();

}  // namespace zqxml::test
