// The pieces that qualifications and their values are made of. Whatever is required and absent refuses the
// qualification as a whole.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "keywords/keywords.h"
#include "xml/dom.h"

namespace zqxml {

inline constexpr std::string_view kNoQualifierText = "There is not Qualifier Value in the XML Document.";

inline Token TokenOf(const DomElement& element) { return LookupKeyword(NameOf(element)); }

const DomElement& RequireChild(const DomElement& parent, std::u16string_view name);
std::string RequireAttribute(const DomElement& element, const char16_t* name);
std::string RequireText(const DomElement& element);

// A constant that is too large must not change its sign, and with that the sense of the query: it becomes the bound.
int32_t ToSignedBound(std::string_view text);

// Of an element whose text is required.
int32_t RequireSigned(const DomElement& element);
uint32_t RequireUnsigned(const DomElement& element);
uint32_t RequireKeywordNumber(const DomElement& element);

// The words of operators, byte lists, status histories and queries may stand in for each other; any other text is 0.
uint32_t KeywordToNumber(std::string_view word);

}  // namespace zqxml
