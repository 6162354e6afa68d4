/*
 * Reads a schedule as either an interval or a pattern of days, hours and a minute. Become fixes
 * the type at the first of these elements and refuses a change, while the number lists turn into
 * bit masks.
 */
#include "reader/common/schedule.h"

#include <charconv>
#include <string_view>

#include "xml/white_space.h"

namespace zqxml {
namespace {

// Numbers from kFirst to kLast with any white space between them. The lowest bit stands for kFirst.
template <uint32_t kFirst, uint32_t kLast>
Role AsNumberMask(uint32_t& mask) {
  return Role::Leaf([&mask](std::string_view text, const ZQXMLHandlerContext& context) {
    mask = 0;
    for (size_t start = text.find_first_not_of(kXmlWhiteSpace); start != std::string_view::npos;) {
      const size_t end = text.find_first_of(kXmlWhiteSpace, start);
      // For the last word end is npos; substr then stops at the end of the text, and the search
      // below ends the loop.
      std::string_view word = text.substr(start, end - start);
      // std::from_chars accepts no plus sign, so one is removed first.
      if (word.starts_with('+')) word.remove_prefix(1);
      uint32_t number = 0;
      const auto [rest, error] = std::from_chars(word.begin(), word.end(), number);
      // A number below kFirst wraps around to a huge value, so one comparison checks both limits.
      // For days 1 to 31, 31 gives bit 30, while 0 gives 4294967295 and fails.
      const uint32_t bit = number - kFirst;
      if (error != std::errc() || rest != word.end() || bit > kLast - kFirst) context.Fail(Message::BadKeyword);
      // Fail throws, so the shift is within range here. A repeated number sets the same bit again.
      mask |= 1U << bit;
      start = text.find_first_not_of(kXmlWhiteSpace, end);
    }
  });
}

}  // namespace

Role ZQXMLEscalationTimeHandler::StartElement(Token token) {
  switch (token) {
    case Token::interval: Require(allowsInterval_); return AsNumber(Become(ZQ_ESCALATION_TIME_INTERVAL).interval);
    // Sets no type by itself; the elements inside do so through Pattern().
    case Token::time: return Role::Group();
    case Token::daysOfMonth: return AsNumberMask<1, 31>(Pattern().daysOfMonth);
    case Token::daysOfWeek: return AsMask(Pattern().daysOfWeek, EnumCategory::Weekday);
    case Token::hoursOfDay: return AsNumberMask<0, 23>(Pattern().hoursOfDay);
    case Token::minute: return AsNumber(Pattern().minute);
    default: return Role::Refused();
  }
}

ZQEscalationTimeStruct& ZQXMLEscalationTimeHandler::Become(uint32_t type) {
  // The same type may come again, as each part of a pattern passes through here. An interval after
  // hoursOfDay fails.
  Require(result_.type == ZQ_ESCALATION_TIME_NONE || result_.type == type);
  result_.type = type;
  return result_;
}

}  // namespace zqxml
