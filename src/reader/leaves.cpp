/*
 * Each function returns a leaf role whose callback converts the element's text and writes it to
 * the target. The target is captured by reference, so it must stay where it is until the callback
 * has run. Nothing is written when the role is made.
 */
#include "reader/leaves.h"

#include <cstdlib>

#include "reader/context.h"
#include "structs/heap.h"
#include "util/base64.h"
#include "util/numbers.h"
#include "xml/xsd_dates.h"

namespace zqxml {

Role AsNumber(uint32_t& target) {
  return Role::Leaf([&target](std::string_view text) { target = ParseUnsigned(text); });
}

Role AsNumber(int32_t& target) {
  return Role::Leaf([&target](std::string_view text) { target = ParseSigned(text); });
}

Role AsNumber(double& target) {
  return Role::Leaf([&target](std::string_view text) { target = ParseReal(text); });
}

Role AsTimestamp(uint32_t& target) {
  return Role::Leaf([&target](std::string_view text) { target = XsdDateTimeToTimestamp(text); });
}

Role AsText(std::string& target) {
  return Role::Leaf([&target](std::string_view text) { target = text; });
}

Role AsText(char*& target) {
  return Role::Leaf([&target](std::string_view text) { ReplaceText(target, text); });
}

Role AsBytes(uint32_t& count, uint8_t*& bytes) {
  return Role::Leaf([&count, &bytes](std::string_view text) { Base64DecodeInto(text, count, bytes); });
}

Role AsKeyword(uint32_t& target, EnumCategory category) {
  return Role::Leaf([&target, category](std::string_view text, const ZQXMLHandlerContext& context) {
    target = context.ToEnum(category, text);
  });
}

Role AsFlag(uint32_t& target) { return AsKeyword(target, EnumCategory::Boolean); }

Role AsFlag(uint8_t& target) {
  // Keywords convert to 32 bits, so a one-byte flag needs a callback of its own that narrows the
  // result.
  return Role::Leaf([&target](std::string_view text, const ZQXMLHandlerContext& context) {
    target = static_cast<uint8_t>(context.ToEnum(EnumCategory::Boolean, text));
  });
}

Role AsMask(uint32_t& target, EnumCategory category) {
  return Role::Leaf([&target, category](std::string_view text, const ZQXMLHandlerContext& context) {
    // Bits are gathered with |=, so a repeated element has to start again from 0.
    target = 0;
    // An empty text is an empty mask; without this return it would be looked up as a keyword.
    if (text.empty()) return;
    // For "a b" the loop converts "a" and cuts the text to "b". A second blank in a row would pass
    // an empty keyword to the conversion.
    for (size_t blank = text.find(' '); blank != std::string_view::npos; blank = text.find(' ')) {
      target |= context.ToEnum(category, text.substr(0, blank));
      text.remove_prefix(blank + 1);
    }
    // The last keyword, or a single one, has no blank after it.
    target |= context.ToEnum(category, text);
  });
}

Role AsWord(Token& target) {
  return Role::Leaf([&target](std::string_view text) { target = text.empty() ? Token::Nothing : LookupKeyword(text); });
}

}  // namespace zqxml
