// The server's dates are Julian day numbers. The calendar is Julian up to 1582-10-04 and Gregorian from the next
// day, 1582-10-15; year 0 is 1 BC.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace zqxml {

struct CalendarDate {
  int32_t year;
  int32_t month;
  int32_t day;

  // NOLINTNEXTLINE(modernize-use-nullptr): it means the 0 in the generated comparison.
  auto operator<=>(const CalendarDate&) const = default;
};

bool IsLeapYear(const CalendarDate& date);

// True for the dates from -4712-01-01 to 9999-01-01 that exist.
bool IsValidDate(const CalendarDate& date);

// A day past the end of its month counts on into the next.
uint32_t DateToJulianDay(const CalendarDate& date);
CalendarDate JulianDayToDate(uint32_t dayNumber);

// True when the text begins with [-]YYYY-MM-DD.
bool IsDateString(std::string_view text);

// Ignores what follows the date. Throws Message::MalformedDate with the text, or Message::InvalidDate.
uint32_t ParseDateString(std::string_view text);
std::string FormatDateString(uint32_t dayNumber);

// True when the text begins with the pattern, in which "9" stands for any digit.
bool StartsWithPattern(std::string_view text, std::string_view pattern);

}  // namespace zqxml
