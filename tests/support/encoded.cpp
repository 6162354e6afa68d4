/*
 * Builds the bytes of XML documents in many encodings, so that tests can feed a parser what it
 * might meet. A table row names the encoding, the XML version and how the declaration is to look;
 * Document joins that row's mark, declaration and a given body, and sends text through a
 * transcoder made for the one call. An encoding that the transcoding service lacks ends in an
 * exception.
 */
#include "support/encoded.h"

#include <stdexcept>
#include <vector>

#include <xercesc/util/PlatformUtils.hpp>

namespace zqxml::test {

Encoder::Encoder(const char* encoding) {
  xercesc::XMLTransService::Codes result = xercesc::XMLTransService::Ok;
  transcoder_.reset(xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(encoding, result, 64 * 1024));
  if (!transcoder_) throw std::runtime_error(std::string("no transcoder for ") + encoding);
}

std::string Encoder::operator()(std::u16string_view text) {
  std::string bytes;
  std::vector<XMLByte> buffer(64 * 1024);
  // One call converts only what fits the 64 KiB buffer and reports in eaten how many UTF-16 units
  // it took, so a long text needs several passes. An empty text gives no bytes.
  for (size_t at = 0; at < text.size();) {
    XMLSize_t eaten = 0;
    const XMLSize_t count = transcoder_->transcodeTo(text.data() + at, text.size() - at, buffer.data(), buffer.size(),
                                                     eaten, xercesc::XMLTranscoder::UnRep_Throw);
    bytes.append(reinterpret_cast<const char*>(buffer.data()), count);
    at += eaten;
  }
  return bytes;
}

std::string DocumentEncoding::Name() const {
  return std::string(declared != nullptr ? declared : encoding) + (mark.empty() ? "" : " with a mark") + " " + version;
}

std::u16string DocumentEncoding::Declaration(const char* declaredEncoding) const {
  return u"<?xml version=\"" + Utf16(version) + u"\" encoding=\"" + Utf16(declaredEncoding) + u"\"?>\n";
}

std::string DocumentEncoding::Document(std::u16string_view body) const {
  const std::u16string declaration = Declaration(declared != nullptr ? declared : encoding);
  // With declarationInAscii each character of the declaration becomes one byte and the encoder
  // sees the body alone; otherwise both are encoded in one run.
  const std::string text = declarationInAscii
                               ? std::string(declaration.begin(), declaration.end()) + Encoded(body, encoding)
                               : Encoded(declaration + std::u16string(body), encoding);
  return std::string(mark) + text;
}

const std::vector<DocumentEncoding>& DocumentEncodings() {
  // A mark is a string_view made from a literal, so it ends before the first zero byte.
  static const std::vector<DocumentEncoding> encodings = {
      {"UTF-8", true},
      {"UTF-16LE", false},
      {"UTF-16BE", false},
      {"UTF-16LE", false, "1.0", u" ", "UTF-16", "\xFF\xFE"},
      {"UTF-16BE", false, "1.0", u" ", "UTF-16", "\xFE\xFF"},
      {"UCS-4LE", false},
      {"UCS-4BE", false},
      {"UCS-4LE", false, "1.0", u" ", "UTF-32LE"},
      {"UCS-4BE", false, "1.0", u" ", "UTF-32"},
      {"UTF-7", true},
      {"SCSU", true},
      {"BOCU-1", true},
      {"ISO-2022-JP", true},
      {"HZ", true},
      {"Shift_JIS", true},
      {"GB18030", true},
      {"Big5", true},
      {"IBM037", false},
      {"IBM1047", false},
      {"IBM500", false},
      {"ISO-8859-1", true},
      {"UTF-8", true, "1.1", u"\u0085"},
      {"UTF-8", true, "1.1", u"\u2028"},
      {"UTF-16LE", false, "1.1", u"\u2028"},
      {"ISO-8859-1", true, "1.1", u"\u0085"},
  };
  return encodings;
}

}  // namespace zqxml::test
