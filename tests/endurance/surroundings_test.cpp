/*
 * Rewrites one field under a Latin-1 locale and a zone with a half-hour offset, and checks that
 * the text survives another parse and rewrite.
 */
#include "support/surroundings.h"

#include <gmock/gmock.h>

#include "support/definitions.h"
#include "support/documents.h"

namespace zqxml::test {
namespace {

using testing::HasSubstr;

const std::string kField = R"(<field xmlns="urn:tamrix:schemas:zqs"><definition xsi:type="real">
  <fieldName>Größe</fieldName><modifiedDate>2014-07-01T10:00:00Z</modifiedDate>
  <defaultValue><realValue>1.5</realValue></defaultValue></definition></field>)";

TEST(Surroundings, CodeSetAndZoneShowInADocumentButTheDecimalCommaDoesNot) {
  if (!InChildProcess({kLatin1Locale})) return;
  const ScopedTimeZone zone("NST3:30NDT,M3.2.0,M11.1.0");
  for (const uint32_t version : {7U, 12U}) {
    const std::string written = ParsedDefinitions(MemoryInput(kField)).Rewrite(version);
    EXPECT_THAT(written, testing::StartsWith(R"(<?xml version="1.0" encoding="ISO-8859-1"?>)"));
    // Octal escapes end after three digits, whereas a hexadecimal one would take the following "e"
    // as a digit.
    EXPECT_THAT(written, HasSubstr("<fieldName>Gr\366\337e</fieldName>"));
    // July falls in NDT, an hour ahead of NST and so 2:30 behind UTC: 10:00 becomes 07:30.
    EXPECT_THAT(written, HasSubstr("<modifiedDate>2014-07-01T07:30:00-02:30</modifiedDate>"));
    EXPECT_THAT(written, HasSubstr("<realValue>1.500000</realValue>"));
    EXPECT_EQ(ParsedDefinitions(MemoryInput(written)).Rewrite(version), written);
  }
}

}  // namespace
}  // namespace zqxml::test
