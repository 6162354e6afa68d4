// How the parser will read a document: the one decision that the guard, the version search and the parser follow.
#include "xml/guard/document_reading.h"

#include <optional>
#include <tuple>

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

// The commonest declarations are known at once: they must be read as the same declarations spelt a little otherwise.
TEST(DocumentReading, KnowsTheCommonestDeclarationsAsAnyOther) {
  const auto fields = [](const std::optional<DocumentReading>& reading) {
    EXPECT_TRUE(reading.has_value());
    const DocumentReading& r = reading.value_or(DocumentReading{});
    return std::tuple(r.path, r.form.width, r.form.bigEndian, r.form.lineEndsBeyondAscii, r.form.charset,
                      r.parserEncoding, r.firstLineBytes, r.firstLine, r.restEncoding, r.restName);
  };
  for (const char quote : {'"', '\''}) {
    const std::string q(1, quote);
    const std::string version = "<?xml version=" + q + "1.0" + q;
    const std::string plain = version + " encoding=" + q + "UTF-8" + q + "?>";
    for (const bool isWhole : {true, false}) {
      const std::string rest = "\n<root>" + std::string(40, ' ') + "</root>";
      const auto known = fields(Sensed(plain + rest, isWhole));
      EXPECT_EQ(known, fields(Sensed(version + " encoding=" + q + "UTF-8" + q + " ?>" + rest, isWhole))) << plain;
      EXPECT_EQ(known, fields(Sensed(version + " encoding=" + q + "utf-8" + q + "?>" + rest, isWhole))) << plain;
    }
  }
}

}  // namespace
}  // namespace zqxml::test
