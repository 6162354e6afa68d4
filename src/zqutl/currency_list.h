#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zqxml/forms.h"

namespace zqxml {

// "EUR:2 JPY:0": each code with its precision, separated by one blank. Nothing when a code itself holds white space.
std::optional<std::string> FormatCurrencyList(const ZQCurrencyDetailList& list);

// The reverse, into an array from the C heap that the caller owns. Any run of white space may stand between the
// items and around them, as in an indented document. Nothing for a malformed text.
std::optional<ZQCurrencyDetailList> ParseCurrencyList(std::string_view text);

}  // namespace zqxml
