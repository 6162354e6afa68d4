/*
 * Trims the four XML blanks off both ends of a text, as a view into the same characters.
 */
#pragma once

#include <algorithm>
#include <string_view>

namespace zqxml {

inline constexpr std::string_view kXmlWhiteSpace = " \t\n\r";

constexpr std::string_view TrimXmlSpace(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kXmlWhiteSpace), text.size()));
  // For a text of blanks alone, npos + 1 wraps to 0 and the result is empty.
  return text.substr(0, text.find_last_not_of(kXmlWhiteSpace) + 1);
}

}  // namespace zqxml
