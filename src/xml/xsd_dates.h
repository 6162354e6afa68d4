// The date and time forms of XML Schema. The server keeps instants as seconds since 1970, times of day as seconds
// since local midnight, and dates as Julian day numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "keywords/keywords.h"

namespace zqxml {

// Local time with its zone. 0xFFFFFFFF, the server's "no time", is written as 0.
std::string FormatXsdDateTime(uint32_t time);

// With the zone as it is now. Whole days are dropped; a negative number gives the empty text.
std::string FormatXsdTime(int32_t secondsOfDay);

// The type is date, gDay, gMonth, gMonthDay, gYear or gYearMonth; another throws Message::UnsupportedType.
std::string FormatXsdDatePart(Token xsdType, uint32_t dayNumber);

// Checks the form and each field's range, but not the day against its month.
bool IsXsdDateTime(std::string_view text);

enum class DateCheck {
  Lenient,  // February 31 counts on into March
  Strict    // it throws Message::InvalidDate
};

// A text without a zone is local time. Throws Message::MalformedDate with the text, also for an instant that the
// server cannot hold: before 1970, or from 2106-02-07T06:28:15Z, the server's "no time", on.
uint32_t XsdDateTimeToTimestamp(std::string_view text, DateCheck check = DateCheck::Lenient);

// Reads whatever digits stand in the fields' places; the result is always within one day.
uint32_t XsdTimeToSeconds(std::string_view text);

// Fills a partial date up with the year 1000, January and the first; a zone is ignored.
// Throws Message::MalformedDate with the text, InvalidDate or UnsupportedType.
uint32_t XsdDatePartToDayNumber(Token xsdType, std::string_view text);

}  // namespace zqxml
