#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "xml/element.h"

namespace zqxml::test {

// A literal as the text of an API structure that is only read.
inline char* Borrow(const char* text) { return const_cast<char*>(text); }

// Without the line breaks and tabs between tags.
std::string Compact(std::string_view xml);

// What a writer appends to its parent, compact; or "fails " and the message number.
std::string Written(const std::function<void(Element)>& write);

}  // namespace zqxml::test
