// The texts of API structures as views.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace zqxml {

// An inline text. It ends with its array even when a caller left out the NUL.
template <size_t N>
std::string_view TextOf(const char (&text)[N]) {
  return {text, strnlen(text, N)};
}

// A text held by pointer; null is empty. It is a template because a plain overload would also attract the arrays.
template <class Char>
std::string_view TextOf(Char* const& text) {
  return text ? std::string_view(text) : std::string_view();
}

}  // namespace zqxml
