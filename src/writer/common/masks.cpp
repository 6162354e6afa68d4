#include "writer/common/masks.h"

#include "writer/common/optional_parts.h"

namespace zqxml {
namespace {

void AppendWord(std::string& list, std::string_view word) {
  if (!list.empty()) list += ' ';
  list += word;
}

// The lowest bit stands for the first number.
std::string FormatNumberMask(uint32_t mask, uint32_t first, uint32_t last) {
  std::string list;
  for (uint32_t number = first; number <= last; ++number, mask >>= 1) {
    if ((mask & 1) != 0) AppendWord(list, FormatUnsigned(number));
  }
  return list;
}

}  // namespace

std::string FormatMask(EnumCategory category, uint32_t mask) {
  std::string list;
  for (const EnumWord& bit : WordsOf(category)) {
    if ((mask & bit.value) != 0) AppendWord(list, KeywordName(bit.word));
  }
  return list;
}

void WriteTimePattern(Element parent, const ZQTimePattern& pattern) {
  AddIfNotEmpty(parent, Token::daysOfMonth, FormatNumberMask(pattern.daysOfMonth, 1, 31));
  AddIfNotEmpty(parent, Token::daysOfWeek, FormatMask(EnumCategory::Weekday, pattern.daysOfWeek));
  AddIfNotEmpty(parent, Token::hoursOfDay, FormatNumberMask(pattern.hoursOfDay, 0, 23));
  parent.AddSigned(Token::minute, pattern.minute);
}

}  // namespace zqxml
