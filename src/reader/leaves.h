// The roles of elements whose text is one value. Each replaces what its target held.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "keywords/enumerations.h"
#include "reader/role.h"
#include "zqutl/bounded_copy.h"

namespace zqxml {

// A text without digits is 0.
Role AsNumber(uint32_t& target);
Role AsNumber(int32_t& target);
Role AsNumber(double& target);

// An xsd:dateTime.
Role AsTimestamp(uint32_t& target);

// The whole text, white space included; an inline text takes as much as fits.
Role AsText(std::string& target);
Role AsText(char*& target);

template <size_t N>
Role AsText(char (&target)[N]) {
  return Role::Leaf([&target](std::string_view text) { CopyBounded(target, text); });
}

// Base64. Without bytes the array is null.
Role AsBytes(uint32_t& count, uint8_t*& bytes);

Role AsKeyword(uint32_t& target, EnumCategory category);
Role AsFlag(uint32_t& target);
Role AsFlag(uint8_t& target);

// Keywords with exactly one blank between them, each a bit.
Role AsMask(uint32_t& target, EnumCategory category);

// A keyword that is converted when the enclosing element ends, so that its absence fails too. Empty is Token::Nothing.
Role AsWord(Token& target);

}  // namespace zqxml
