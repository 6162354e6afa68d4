/*
 * Converts between calendar dates, day numbers and date strings, switching from the Julian to the
 * Gregorian calendar in October 1582. Day 0 is 1 January -4712, and 4 October 1582 (2299160) is
 * followed directly by 15 October (2299161). Parsing checks the shape first, then the date, and
 * only then computes the day number.
 */
#include "util/calendar.h"

#include <algorithm>
#include <cstdio>

#include "util/exception.h"
#include "util/numbers.h"

namespace zqxml {
namespace {

constexpr CalendarDate kFirstDate = {-4712, 1, 1};
constexpr CalendarDate kLastJulianDate = {1582, 10, 4};
constexpr CalendarDate kFirstGregorianDate = {1582, 10, 15};
constexpr CalendarDate kLastDate = {9999, 1, 1};
constexpr int64_t kFirstGregorianDay = 2299161;

// Both conversions count from March of the year -4800, which puts the leap day at the end of a year.
constexpr int64_t kEpochYear = -4800;
constexpr int64_t kJulianEpochDay = -32082;
constexpr int64_t kGregorianEpochDay = -32044;
constexpr int64_t kDaysIn4Years = 1461;
constexpr int64_t kDaysIn400Years = 146097;

// Five months from March on have 153 days, and the rounding spreads them as 31, 30, 31, 30, 31:
// April (1) gives 31, May (2) gives 61.
int64_t DaysBeforeMonth(int64_t monthsSinceMarch) { return (153 * monthsSinceMarch + 2) / 5; }

int32_t DaysInMonth(const CalendarDate& date) {
  constexpr uint8_t kDays[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return date.month == 2 && IsLeapYear(date) ? 29 : kDays[date.month];
}

}  // namespace

bool IsLeapYear(const CalendarDate& date) {
  if (date.year % 4 != 0) return false;
  // Before the changeover every fourth year is a leap year, so 1500 is one but 1900 is not.
  return date < kFirstGregorianDate || date.year % 100 != 0 || date.year % 400 == 0;
}

bool IsValidDate(const CalendarDate& date) {
  if (date < kFirstDate || date > kLastDate || (date > kLastJulianDate && date < kFirstGregorianDate)) return false;
  // The month is tested before DaysInMonth, which uses it as an array index.
  return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= DaysInMonth(date);
}

uint32_t DateToJulianDay(const CalendarDate& date) {
  const int64_t years = date.year - kEpochYear - (date.month < 3 ? 1 : 0);
  const int64_t days = 365 * years + years / 4 + DaysBeforeMonth((date.month + 9) % 12) + date.day - 1;
  return static_cast<uint32_t>(date > kLastJulianDate ? kGregorianEpochDay + days - years / 100 + years / 400
                                                      : kJulianEpochDay + days);
}

CalendarDate JulianDayToDate(uint32_t dayNumber) {
  // The signed cast undoes the wrap of days before day 0: 0xFFFFFFFF is read as -1, which is 31
  // December -4713.
  const int64_t day = static_cast<int32_t>(dayNumber);
  int64_t centuries = 0;
  int64_t days = day - kJulianEpochDay;
  if (day >= kFirstGregorianDay) {
    days = day - kGregorianEpochDay;
    // Multiplying by 4 and adding 3 puts the longer century or year last in its cycle. Day 2299161
    // gives 63 centuries, then 82 years, then 7 months since March and day 15: 15 October 1582.
    centuries = (4 * days + 3) / kDaysIn400Years;
    days -= kDaysIn400Years * centuries / 4;
  }
  const int64_t years = (4 * days + 3) / kDaysIn4Years;
  days -= kDaysIn4Years * years / 4;
  const int64_t months = (5 * days + 2) / 153;
  // Months 10 and 11 are January and February, which belong to the next calendar year.
  return {.year = static_cast<int32_t>(kEpochYear + 100 * centuries + years + months / 10),
          .month = static_cast<int32_t>(months + 3 - 12 * (months / 10)),
          .day = static_cast<int32_t>(days - DaysBeforeMonth(months) + 1)};
}

bool IsDateString(std::string_view text) {
  return StartsWithPattern(text, "9999-99-99") || StartsWithPattern(text, "-9999-99-99");
}

uint32_t ParseDateString(std::string_view text) {
  if (!IsDateString(text)) throw ZQXMLException(Message::MalformedDate, text);
  const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
  // The year is parsed with its sign, but the month and day are cut from the text without it, so
  // that their offsets 5 and 8 hold for both patterns.
  const CalendarDate date = {ParseSigned(text), ParseSigned(digits.substr(5, 2)), ParseSigned(digits.substr(8, 2))};
  if (!IsValidDate(date)) throw ZQXMLException(Message::InvalidDate);
  return DateToJulianDay(date);
}

std::string FormatDateString(uint32_t dayNumber) {
  const CalendarDate date = JulianDayToDate(dayNumber);
  // Three 32-bit numbers with signs, two hyphens and the NUL take at most 36 characters.
  char text[40];
  std::snprintf(text, sizeof text, "%.4d-%.2d-%.2d", date.year, date.month, date.day);
  return text;
}

bool StartsWithPattern(std::string_view text, std::string_view pattern) {
  // A 9 in the pattern matches any digit. Text after the pattern is ignored, and a text shorter
  // than it does not match because the lengths differ.
  return std::ranges::equal(text.substr(0, pattern.size()), pattern,
                            [](char c, char wanted) { return wanted == '9' ? c >= '0' && c <= '9' : c == wanted; });
}

}  // namespace zqxml
