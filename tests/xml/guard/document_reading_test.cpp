// How the parser will read a document: the one decision that the guard, the version search and the parser follow.
#include "xml/guard/document_reading.h"

#include <gmock/gmock.h>

#include "support/encoded.h"
#include "xml/transcode.h"

namespace zqxml::test {
namespace {

std::string Describe(const std::optional<DocumentReading>& reading) {
  if (!reading) return "not yet";
  switch (reading->path) {
    case DocumentReading::Path::Refused:
      return "refused";
    case DocumentReading::Path::Overlong:
      return "overlong";
    case DocumentReading::Path::Bytes:
      return "bytes of " + std::to_string(reading->form.width) + (reading->form.bigEndian ? " BE" : "") +
             (reading->form.lineEndsBeyondAscii ? " with NEL" : "") + " as '" + ToLocalLossy(reading->parserEncoding) +
             "'";
    case DocumentReading::Path::Decoded:
      return "decoded from " +
             ToLocalLossy(reading->restName.empty() ? xercesc::XMLRecognizer::nameForEncoding(reading->restEncoding)
                                                    : reading->restName) +
             " after " + std::to_string(reading->firstLineBytes) + " bytes";
  }
  return "";
}

std::optional<DocumentReading> Sensed(std::string_view head, bool isWhole = true, const char16_t* forced = nullptr) {
  return SenseReading({reinterpret_cast<const uint8_t*>(head.data()), head.size()}, isWhole, forced);
}

std::string Declared(const char* encoding, const char* version = "1.0") {
  return std::string("<?xml version='") + version + "' encoding='" + encoding + "'?>";
}

TEST(DocumentReading, FollowsTheParser) {
  const std::string mark = "\xEF\xBB\xBF";
  const struct {
    std::string head;
    std::string reading;
  } cases[] = {
      {"<a/>", "bytes of 1 as 'UTF-8'"},
      {Declared("ISO-8859-1") + "<a/>", "bytes of 1 as 'ISO-8859-1'"},
      // The parser passes over a UTF-8 mark, and then reads the declared encoding, which it must find for itself.
      {mark + Declared("windows-1252") + "<a/>", "bytes of 1 as ''"},
      {mark + Declared("latin1") + "<a/>", "bytes of 1 as ''"},
      {mark + Declared("cp1252") + "<a/>", "decoded from CP1252 after 42 bytes"},
      {mark + Declared("UTF-8") + "<a/>", "bytes of 1 as 'UTF-8'"},
      // It warns of a declaration that contradicts the bytes, and reads them as they are.
      {Declared("UTF-16") + "<a/>", "bytes of 1 as ''"},
      {Encoded(Utf16(Declared("UTF-16LE") + "<a/>"), "UTF-16LE"), "bytes of 2 as 'UTF-16 (LE)'"},
      {"\xFE\xFF" + Encoded(Utf16(Declared("UTF-16") + "<a/>"), "UTF-16BE"), "bytes of 2 BE as 'UTF-16 (BE)'"},
      {Encoded(Utf16(Declared("UCS-4") + "<a/>"), "UCS-4BE"), "bytes of 4 BE as 'UCS-4 (BE)'"},
      {Encoded(Utf16(Declared("UTF-16LE", "1.1") + "<a/>"), "UTF-16LE"), "bytes of 2 with NEL as 'UTF-16 (LE)'"},
      {Encoded(Utf16(Declared("UTF-32LE") + "<a/>"), "UCS-4LE"), "decoded from UTF-32LE after 164 bytes"},
      {Encoded(Utf16(Declared("IBM037") + "<a/>"), "IBM037"), "decoded from IBM037 after 39 bytes"},
      {Declared("Shift_JIS") + "<a/>", "decoded from SHIFT_JIS after 42 bytes"},
      {Declared("UTF-8", "1.1") + "<a/>", "decoded from UTF-8 after 38 bytes"},
      {Declared("UT\xFF-8") + "<a/>", "refused"},
  };
  for (const auto& c : cases) EXPECT_EQ(Describe(Sensed(c.head)), c.reading) << c.head;

  // Until the first line is there, or all that there is.
  const std::string declaration = Declared("Shift_JIS");
  EXPECT_EQ(Describe(Sensed(declaration.substr(0, 30), false)), "not yet");
  EXPECT_EQ(Describe(Sensed(declaration, false)), "decoded from SHIFT_JIS after 42 bytes");
  // An encoding that the source imposes is read from the start, declaration and all.
  EXPECT_EQ(Describe(Sensed(declaration, true, u"Shift_JIS")), "decoded from SHIFT_JIS after 0 bytes");
}

}  // namespace
}  // namespace zqxml::test
