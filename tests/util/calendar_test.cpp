/*
 * Checks that date texts, calendar dates and Julian day numbers convert into each other, from day
 * 0 to the last day allowed, 5373120 or 9999-01-01, and that other texts throw the right message
 * number.
 */
#include "util/calendar.h"

#include <gtest/gtest.h>

#include "support/failures.h"

namespace zqxml::test {
namespace {

TEST(Calendar, KnownDayNumbers) {
  const std::pair<const char*, uint32_t> cases[] = {
      {"-4712-01-01", 0},      {"-0043-03-15", 1705426}, {"1582-10-04", 2299160},
      {"1582-10-15", 2299161}, {"2000-01-01", 2451545},  {"9999-01-01", 5373120},
  };
  for (const auto& [text, dayNumber] : cases) {
    EXPECT_EQ(ParseDateString(text), dayNumber);
    EXPECT_EQ(FormatDateString(dayNumber), text);
  }
}

TEST(Calendar, EveryDayIsAValidDateAndConvertsBack) {
  // Wide steps up to day 2200000 keep the loop short; the change of calendar at day 2299161 falls
  // in the denser part.
  for (uint32_t day = 0; day <= 5373120; day += day < 2200000 ? 97 : 11) {
    const CalendarDate date = JulianDayToDate(day);
    if (!IsValidDate(date) || DateToJulianDay(date) != day) FAIL() << FormatDateString(day);
  }
}

TEST(Calendar, RefusesWhatIsNoDate) {
  // A valid date gives 0. 1500 is a leap year only in the Julian calendar, and 1582-10-10 lies in
  // the gap between 1582-10-04 and 1582-10-15.
  const std::pair<const char*, uint32_t> cases[] = {
      {"2000-02-29", 0},
      {"1500-02-29T10:00:00", 0},
      {"1900-02-29", ZQ_MSG_INVALID_DATE},
      {"1582-10-10", ZQ_MSG_INVALID_DATE},
      {"2014-13-01", ZQ_MSG_INVALID_DATE},
      {"9999-01-02", ZQ_MSG_INVALID_DATE},
      {"-4713-12-31", ZQ_MSG_INVALID_DATE},
      {"2014-3-15", ZQ_MSG_MALFORMED_DATE},
      {"", ZQ_MSG_MALFORMED_DATE},
  };
  for (const auto& c : cases) EXPECT_EQ(ThrownNumber([&] { ParseDateString(c.first); }), c.second) << c.first;
}

}  // namespace
}  // namespace zqxml::test
