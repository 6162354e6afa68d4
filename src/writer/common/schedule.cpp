/*
 * Turns a time pattern's masks into lists, leaving out those that select nothing.
 */
#include "writer/common/schedule.h"

#include "writer/common/masks.h"
#include "writer/common/optional_parts.h"

namespace zqxml {

void WriteTimePattern(Element parent, const ZQTimePattern& pattern) {
  // Days start at 1 and hours at 0, so bit 14 is day 15 but hour 14.
  AddIfNotEmpty(parent, Token::daysOfMonth, FormatNumberMask(pattern.daysOfMonth, 1, 31));
  AddIfNotEmpty(parent, Token::daysOfWeek, FormatMask(EnumCategory::Weekday, pattern.daysOfWeek));
  AddIfNotEmpty(parent, Token::hoursOfDay, FormatNumberMask(pattern.hoursOfDay, 0, 23));
  parent.AddSigned(Token::minute, pattern.minute);
}

}  // namespace zqxml
