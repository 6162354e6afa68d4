#include "xml/xsd_dates.h"

#include <gtest/gtest.h>

#include "support/documents.h"
#include "support/failures.h"
#include "support/surroundings.h"
#include "util/calendar.h"

namespace zqxml::test {
namespace {

constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

TEST(XsdDateTime, IsLocalTimeWithItsZoneAndReadsBackAnywhere) {
  const struct {
    const char* zone;
    uint32_t time;
    const char* text;
  } cases[] = {
      {"UTC0", 0, "1970-01-01T00:00:00Z"},
      {"UTC0", UINT32_MAX - 1, "2106-02-07T06:28:14Z"},
      {"NST3:30", 0, "1969-12-31T20:30:00-03:30"},
      {"IST-5:30", 1394878830, "2014-03-15T15:50:30+05:30"},
      {"LINT-14", 1394878830, "2014-03-16T00:20:30+14:00"},
      {"MMT0:44:30", 3600, "1970-01-01T00:16:00-00:44"},
      // Either side of the change to summer time, and the hour that comes twice in autumn.
      {kCentralEurope, 1396141199, "2014-03-30T01:59:59+01:00"},
      {kCentralEurope, 1396141200, "2014-03-30T03:00:00+02:00"},
      {kCentralEurope, 1414283400, "2014-10-26T02:30:00+02:00"},
      {kCentralEurope, 1414287000, "2014-10-26T02:30:00+01:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(XsdDateTimeToTimestamp(c.text), c.time) << c.text;
    const ScopedTimeZone zone(c.zone);
    EXPECT_EQ(FormatXsdDateTime(c.time), c.text);
    EXPECT_EQ(XsdDateTimeToTimestamp(c.text), c.time) << c.text;
  }
  EXPECT_EQ(FormatXsdDateTime(UINT32_MAX), "1970-01-01T00:00:00Z");
}

TEST(XsdDateTime, WithoutAZoneIsLocalTime) {
  const ScopedTimeZone zone(kCentralEurope);
  EXPECT_EQ(XsdDateTimeToTimestamp("2014-03-15T11:20:30.999"), 1394878830U);
  EXPECT_EQ(XsdDateTimeToTimestamp("2014-03-30T03:00:00."), 1396141200U);
}

TEST(XsdDateTime, RefusesOtherForms) {
  for (const char* text : {"", "2014-03-15", "2014-03-15 10:20:30", "2014-13-15T10:20:30", "2014-03-15T24:00:00",
                           "2014-03-15T10:20:30+14:01", "2014-03-15T10:20:30-01:60", "2014-03-15T10:20:30+1:00",
                           "2014-03-15T10:20:30Z "}) {
    EXPECT_FALSE(IsXsdDateTime(text)) << text;
    EXPECT_EQ(ThrownNumber([&] { XsdDateTimeToTimestamp(text); }), ZQ_MSG_MALFORMED_DATE) << text;
  }
}

TEST(XsdDateTime, RefusesWhatTheServerCannotHoldAndOnlyTheStrictCheckAnImpossibleDay) {
  EXPECT_EQ(XsdDateTimeToTimestamp("2014-02-31T00:00:00Z"), 1393804800U);
  EXPECT_EQ(ThrownNumber([] { XsdDateTimeToTimestamp("2014-02-31T00:00:00Z", DateCheck::Strict); }),
            ZQ_MSG_INVALID_DATE);
  const ScopedTimeZone zone(kCentralEurope);
  for (const char* text : {"1969-12-31T23:59:59Z", "1970-01-01T00:59:59", "2106-02-07T06:28:15Z",
                           "2200-01-01T00:00:00Z", "0001-01-01T00:00:00Z", "-2014-03-15T00:00:00"}) {
    for (const DateCheck check : {DateCheck::Lenient, DateCheck::Strict}) {
      EXPECT_EQ(ThrownNumber([&] { XsdDateTimeToTimestamp(text, check); }), ZQ_MSG_MALFORMED_DATE) << text;
    }
  }
  EXPECT_EQ(XsdDateTimeToTimestamp("1970-01-01T01:00:00"), 0U);
}

TEST(XsdTime, WrapsIntoOneLocalDay) {
  EXPECT_EQ(XsdTimeToSeconds("23:30:00-01:00"), 1800U);
  EXPECT_EQ(XsdTimeToSeconds("00:30:00.5+01:00"), 84600U);
  EXPECT_EQ(XsdTimeToSeconds("1"), 3600U);
  const ScopedTimeZone zone("IST-5:30");
  EXPECT_EQ(XsdTimeToSeconds("01:00:00"), 3600U);
  EXPECT_EQ(XsdTimeToSeconds("01:00:00Z"), 23400U);
  EXPECT_EQ(FormatXsdTime(90000), "01:00:00+05:30");
  EXPECT_EQ(FormatXsdTime(-1), "");
}

TEST(XsdDatePart, IsFilledUpOnReadingAndCutOnWriting) {
  const struct {
    Token type;
    const char* text;
    const char* date;
    const char* written;
  } cases[] = {
      {Token::date, "2014-03-15+01:00", "2014-03-15", "2014-03-15"},
      {Token::gDay, "---09", "1000-01-09", "---09"},
      {Token::gMonth, "--07Z", "1000-07-01", "--07"},
      {Token::gMonth, "--07--", "1000-07-01", "--07"},
      {Token::gMonthDay, "--02-29", "1000-02-29", "--02-29"},
      {Token::gYear, "-0043Z", "-0043-01-01", "-0043"},
      {Token::gYearMonth, "2014-03-05:00", "2014-03-01", "2014-03"},
      {Token::gYearMonth, "2014-03-15:00", "2014-03-01", "2014-03"},
  };
  for (const auto& c : cases) {
    const uint32_t day = XsdDatePartToDayNumber(c.type, c.text);
    EXPECT_EQ(FormatDateString(day), c.date);
    EXPECT_EQ(FormatXsdDatePart(c.type, day), c.written);
  }
  EXPECT_EQ(ThrownNumber([] { XsdDatePartToDayNumber(Token::gDay, "-"); }), ZQ_MSG_MALFORMED_DATE);
  EXPECT_EQ(ThrownNumber([] { XsdDatePartToDayNumber(Token::gMonth, "--123"); }), ZQ_MSG_MALFORMED_DATE);
  EXPECT_EQ(ThrownNumber([] { XsdDatePartToDayNumber(Token::date, "2014-03-15" + Repeat("x", 300)); }),
            ZQ_MSG_MALFORMED_DATE);
  EXPECT_EQ(ThrownNumber([] { XsdDatePartToDayNumber(Token::string, "2014"); }), ZQ_MSG_UNSUPPORTED_TYPE);
  EXPECT_EQ(ThrownNumber([] { FormatXsdDatePart(Token::Unknown, 1); }), ZQ_MSG_UNSUPPORTED_TYPE);
}

}  // namespace
}  // namespace zqxml::test
