/*
 * Looks up and converts the parts of a qualification, and refuses with one shared text whatever is
 * required and absent. The Require functions for numbers go through RequireText, so an empty
 * element counts as absent.
 */
#include "entry/qualifier_parts.h"

#include <algorithm>

#include "entry/reading.h"
#include "keywords/enumerations.h"
#include "util/numbers.h"

namespace zqxml {

const DomElement& RequireChild(const DomElement& parent, std::u16string_view name) {
  const DomElement* const child = FindChildElement(parent, name);
  if (child == nullptr) Refuse(kNoQualifierText);
  return *child;
}

std::string RequireAttribute(const DomElement& element, const char16_t* name) {
  std::optional<std::string> text = AttributeText(element, name);
  if (!text) Refuse(kNoQualifierText);
  return std::move(*text);
}

std::string RequireText(const DomElement& element) {
  std::string text = LeafText(element);
  if (text.empty()) Refuse(kNoQualifierText);
  return text;
}

// "3000000000" becomes 2147483647, where a plain cast would give -1294967296.
int32_t ToSignedBound(std::string_view text) {
  return static_cast<int32_t>(std::clamp<int64_t>(ParseInteger(text), INT32_MIN, INT32_MAX));
}

int32_t RequireSigned(const DomElement& element) { return ToSignedBound(RequireText(element)); }

// Unlike ParseUnsigned, this wraps every negative number.
uint32_t RequireUnsigned(const DomElement& element) {
  // -1 becomes 4294967295, and so does 5000000000, which is held at the upper bound before the
  // cast.
  return static_cast<uint32_t>(std::min<int64_t>(ParseInteger(RequireText(element)), UINT32_MAX));
}

uint32_t RequireKeywordNumber(const DomElement& element) { return KeywordToNumber(RequireText(element)); }

uint32_t KeywordToNumber(std::string_view word) {
  const Token token = LookupKeyword(word);
  // The first category that knows the word wins, so the order decides for a word that stands in
  // several.
  for (const EnumCategory category :
       {EnumCategory::RelationalOperator, EnumCategory::ArithmeticOperator, EnumCategory::ByteListType,
        EnumCategory::StatusInfo, EnumCategory::QueryMatchOption}) {
    if (const std::optional<uint32_t> number = FindEnumValue(category, token)) return *number;
  }
  return 0;
}

}  // namespace zqxml
