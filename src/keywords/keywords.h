#pragma once

#include <cstdint>
#include <string_view>

namespace zqxml {

// An element name, attribute name, XML Schema type name or enumeration word, as a number that is cheap to compare.
enum class Token : int16_t {
  Unknown = -1,  // a name outside the vocabulary
  Nothing = 0,   // no name at all
#define ZQ_KEYWORD(word) word,
#define ZQ_KEYWORD_AS(identifier, word) identifier,
#include "keywords/keywords.def"
#undef ZQ_KEYWORD_AS
#undef ZQ_KEYWORD
  End  // one past the last keyword
};

// Names match exactly, prefix and case included. Neither form allocates or locks.
Token LookupKeyword(std::string_view name);
Token LookupKeyword(std::u16string_view name);

// Empty for a token that stands for no word.
std::string_view KeywordName(Token token);

}  // namespace zqxml
