/*
 * Turns XML Schema date and time texts into numbers and back. Reading a date with a time runs
 * through ParseDateTime, which checks form and ranges, and then ToInstant, which applies the given
 * zone or the local rules; the 64-bit result is checked against the 32-bit range before it is
 * narrowed. A partial date is first completed to a whole date text, which the calendar helpers
 * then read. Writing shifts to local time, splits it into day and time, and appends the offset
 * used.
 */
#include "xml/xsd_dates.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "util/calendar.h"
#include "util/exception.h"
#include "util/numbers.h"
#include "util/time_zone.h"
#include "zqutl/local_time.h"

namespace zqxml {
namespace {

constexpr int32_t kMinute = 60;
constexpr int32_t kHour = 60 * kMinute;
constexpr int32_t kDay = 24 * kHour;
constexpr int32_t kMaxZoneOffset = 14 * kHour;
constexpr uint32_t kNoTime = UINT32_MAX;
// The Julian day number of 1970-01-01, which links day numbers to seconds since 1970.
constexpr uint32_t kDayNumberOf1970 = 2440588;
constexpr std::string_view kDateTimePattern = "9999-99-99T99:99:99";

struct DateTime {
  CalendarDate date;
  int32_t hour;
  int32_t minute;
  int32_t second;
  std::optional<int32_t> zoneOffset;

  // As if the fields were UTC.
  int64_t Seconds() const {
    // 1970-01-02T00:00:10 gives 1 * 86400 + 10 = 86410. The day number is widened first, so that a
    // day before 1970 gives a negative result.
    return (int64_t{DateToJulianDay(date)} - kDayNumberOf1970) * kDay + (hour * kHour + minute * kMinute + second);
  }
};

// Clamps the position, because substr throws beyond the end; npos gives the empty text, which
// SkipFraction relies on when digits run to the end.
std::string_view From(std::string_view text, size_t position) { return text.substr(std::min(position, text.size())); }

int32_t TwoDigitsAt(std::string_view text, size_t position) { return ParseSigned(From(text, position).substr(0, 2)); }

// Drops a fraction without rounding: ".75Z" leaves "Z", and ".75" leaves nothing.
std::string_view SkipFraction(std::string_view text) {
  return text.starts_with('.') ? From(text, text.find_first_not_of("0123456789", 1)) : text;
}

// The offset of a text that is exactly Z, +hh:mm or -hh:mm, whatever its digits.
std::optional<int32_t> ParseZone(std::string_view zone) {
  if (zone == "Z") return 0;
  if (zone.size() != 6 || !(StartsWithPattern(zone, "+99:99") || StartsWithPattern(zone, "-99:99"))) return {};
  // "+05:30" gives 5 * 3600 + 30 * 60 = 19800, and "-05:30" gives -19800.
  const int32_t offset = TwoDigitsAt(zone, 1) * kHour + TwoDigitsAt(zone, 4) * kMinute;
  return zone.starts_with('-') ? -offset : offset;
}

bool IsValidZone(std::string_view zone) {
  const std::optional<int32_t> offset = ParseZone(zone);
  // The minutes need a check of their own: "+12:75" comes to 47700 seconds, which is within the
  // 50400 of 14 hours.
  return offset && std::abs(*offset) <= kMaxZoneOffset && TwoDigitsAt(zone, 4) <= 59;
}

std::string_view WithoutZone(std::string_view text) {
  for (const size_t length : {size_t{1}, size_t{6}}) {
    // The end of a plain date, such as "-05-01", has no colon and so is not taken for an offset.
    if (text.size() >= length && ParseZone(text.substr(text.size() - length)))
      return text.substr(0, text.size() - length);
  }
  return text;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  // The year is read with its sign; the sign then goes, so that the fixed positions below fit both
  // cases.
  const int32_t year = ParseSigned(text);
  if (text.starts_with('-')) text.remove_prefix(1);
  if (!StartsWithPattern(text, kDateTimePattern)) return {};
  const std::string_view zone = SkipFraction(text.substr(kDateTimePattern.size()));
  const DateTime read = {.date = {year, TwoDigitsAt(text, 5), TwoDigitsAt(text, 8)},
                         .hour = TwoDigitsAt(text, 11),
                         .minute = TwoDigitsAt(text, 14),
                         .second = TwoDigitsAt(text, 17),
                         .zoneOffset = ParseZone(zone)};
  const bool dateFits = read.date.month >= 1 && read.date.month <= 12 && read.date.day >= 1 && read.date.day <= 31;
  const bool timeFits = read.hour <= 23 && read.minute <= 59 && read.second <= 60;
  // ParseZone gives nothing both for a missing zone and for a malformed one, so the text itself
  // tells them apart: empty means local time, anything else must be valid.
  if (!dateFits || !timeFits || (!zone.empty() && !IsValidZone(zone))) return {};
  return read;
}

int64_t ToInstant(const DateTime& read) {
  // Callers treat -1 as a failure, which is also what mktime returns when it fails.
  if (read.date.year < 0) return -1;
  // Local time minus offset is UTC: 12:00:00+02:00 becomes 10:00:00Z.
  if (read.zoneOffset) return read.Seconds() - *read.zoneOffset;
  return ComposeLocalTime({.tm_sec = read.second,
                           .tm_min = read.minute,
                           .tm_hour = read.hour,
                           .tm_mday = read.date.day,
                           .tm_mon = read.date.month - 1,
                           .tm_year = read.date.year - 1900});
}

std::string FormatTimeAndZone(int32_t secondsOfDay, int32_t zoneOffset) {
  char text[40];
  const int length = std::snprintf(text, sizeof text, "%02d:%02d:%02dZ", secondsOfDay / kHour,
                                   secondsOfDay % kHour / kMinute, secondsOfDay % kMinute);
  if (zoneOffset != 0) {
    // Overwrites the Z written above. The sign comes from the whole offset, so -1800 becomes
    // "-00:30" although its hours are 0.
    std::snprintf(text + length - 1, 16, "%c%02d:%02d", zoneOffset < 0 ? '-' : '+', std::abs(zoneOffset) / kHour,
                  std::abs(zoneOffset) % kHour / kMinute);
  }
  return text;
}

std::string CompleteDate(Token xsdType, std::string_view part) {
  switch (xsdType) {
    case Token::date:
      return std::string(part);
    case Token::gDay:
      return std::string("1000-01-").append(From(part, 3));
    case Token::gMonth:  // --MM, or the older --MM--
      // "--05" gives "05" and "-01"; "--05--" gives "05-" and "01". Both end as "1000-05-01".
      return std::string("1000-").append(From(part, 2).substr(0, 3)).append(part.size() <= 4 ? "-01" : "01");
    case Token::gMonthDay:
      return std::string("1000-").append(From(part, 2));
    case Token::gYear:
      return std::string(part).append("-01-01");
    case Token::gYearMonth:
      return std::string(part).append("-01");
    default:
      throw ZQXMLException(Message::UnsupportedType);
  }
}

}  // namespace

std::string FormatXsdDateTime(uint32_t time) {
  if (time == kNoTime) time = 0;
  const int32_t offset = RememberedTimeZoneOffset(time);
  // Counting from Julian day 0 keeps the sum positive: time 0 at offset -18000 falls on day
  // 2440587 at 68400 seconds, 19:00 of the day before.
  const int64_t localSeconds = int64_t{kDayNumberOf1970} * kDay + time + offset;
  return FormatDateString(static_cast<uint32_t>(localSeconds / kDay)) + 'T' +
         FormatTimeAndZone(static_cast<int32_t>(localSeconds % kDay), offset);
}

std::string FormatXsdTime(int32_t secondsOfDay) {
  if (secondsOfDay < 0) return {};
  return FormatTimeAndZone(secondsOfDay % kDay, GetTimeZoneOffset(GetCurrentSeconds()));
}

std::string FormatXsdDatePart(Token xsdType, uint32_t dayNumber) {
  std::string date = FormatDateString(dayNumber);
  // The search starts at 1 so that the minus of a negative year is not taken for the separator.
  const size_t yearEnd = date.find('-', 1);
  const size_t monthEnd = date.find('-', yearEnd + 1);
  switch (xsdType) {
    case Token::date:
      return date;
    case Token::gDay:
      // For "2024-05-17" the part from monthEnd is "-17", which makes "---17".
      return "--" + date.substr(monthEnd);
    case Token::gMonth:
      return '-' + date.substr(yearEnd, monthEnd - yearEnd);
    case Token::gMonthDay:
      return '-' + date.substr(yearEnd);
    case Token::gYear:
      return date.substr(0, yearEnd);
    case Token::gYearMonth:
      return date.substr(0, monthEnd);
    default:
      throw ZQXMLException(Message::UnsupportedType);
  }
}

// A date outside the range of a timestamp, such as one in 1950, passes here although
// XsdDateTimeToTimestamp refuses it.
bool IsXsdDateTime(std::string_view text) { return ParseDateTime(text).has_value(); }

uint32_t XsdDateTimeToTimestamp(std::string_view text, DateCheck check) {
  const std::optional<DateTime> read = ParseDateTime(text);
  const int64_t instant = read ? ToInstant(*read) : -1;
  // Must come before the strict check, which dereferences read: an unreadable text has become -1
  // and ends here.
  if (instant < 0 || instant >= kNoTime) throw ZQXMLException(Message::MalformedDate, text);
  if (check == DateCheck::Strict && !IsValidDate(read->date)) throw ZQXMLException(Message::InvalidDate);
  return static_cast<uint32_t>(instant);
}

uint32_t XsdTimeToSeconds(std::string_view text) {
  int32_t seconds = TwoDigitsAt(text, 0) * kHour + TwoDigitsAt(text, 3) * kMinute + TwoDigitsAt(text, 6);
  if (const std::optional<int32_t> zoneOffset = ParseZone(SkipFraction(From(text, 8)))) {
    // Moves the time to the present local offset: 12:00:00Z at +02:00 gives 43200 + 7200 = 50400,
    // 14:00.
    seconds += GetTimeZoneOffset(GetCurrentSeconds()) - *zoneOffset;
  }
  // The remainder of a negative number is negative in C++, so a day is added: -3600 gives 82800,
  // 23:00 of the day before.
  return static_cast<uint32_t>((seconds % kDay + kDay) % kDay);
}

uint32_t XsdDatePartToDayNumber(Token xsdType, std::string_view text) {
  constexpr size_t kMaxLength = 255;
  const std::string date = CompleteDate(xsdType, WithoutZone(text));
  if (text.size() > kMaxLength || !IsDateString(date)) throw ZQXMLException(Message::MalformedDate, text);
  return ParseDateString(date);
}

}  // namespace zqxml
