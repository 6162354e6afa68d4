/*
 * Turns the set bits of a mask into words or numbers.
 */
#include "writer/common/masks.h"

#include "util/numbers.h"

namespace zqxml {
namespace {

void AppendWord(std::string& list, std::string_view word) {
  if (!list.empty()) list += ' ';
  list += word;
}

}  // namespace

// The words come in the order of the category's table, whatever the order of the bits.
std::string FormatMask(EnumCategory category, uint32_t mask) {
  std::string list;
  for (const EnumWord& bit : WordsOf(category)) {
    if ((mask & bit.value) != 0) AppendWord(list, KeywordName(bit.word));
  }
  return list;
}

// Mask 5 gives "1 3" when first is 1, and "0 2" when it is 0. Bits past the last number are never
// looked at.
std::string FormatNumberMask(uint32_t mask, uint32_t first, uint32_t last) {
  std::string list;
  for (uint32_t number = first; number <= last; ++number, mask >>= 1) {
    if ((mask & 1) != 0) AppendWord(list, FormatUnsigned(number));
  }
  return list;
}

}  // namespace zqxml
