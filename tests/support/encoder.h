#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>

namespace zqxml::test {

// Bytes as a peer would send them: encoded by the parser's own transcoding service.
class Encoder {
 public:
  explicit Encoder(const char* encoding) {
    xercesc::XMLTransService::Codes result = xercesc::XMLTransService::Ok;
    transcoder_.reset(xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(encoding, result, 64 * 1024));
    if (!transcoder_) throw std::runtime_error(std::string("no transcoder for ") + encoding);
  }

  // Throws an XMLException for a character that the encoding lacks.
  std::string operator()(std::u16string_view text) {
    std::string bytes;
    std::vector<XMLByte> buffer(64 * 1024);
    for (size_t at = 0; at < text.size();) {
      XMLSize_t eaten = 0;
      const XMLSize_t count = transcoder_->transcodeTo(text.data() + at, text.size() - at, buffer.data(), buffer.size(),
                                                       eaten, xercesc::XMLTranscoder::UnRep_Throw);
      bytes.append(reinterpret_cast<const char*>(buffer.data()), count);
      at += eaten;
    }
    return bytes;
  }

 private:
  std::unique_ptr<xercesc::XMLTranscoder> transcoder_;
};

inline std::string Encoded(std::u16string_view text, const char* encoding) { return Encoder(encoding)(text); }

}  // namespace zqxml::test
