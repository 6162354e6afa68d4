// Pieces of XML text in UTF-16, escaped like all other documents that the library writes.
#pragma once

#include <string>
#include <string_view>

#include "xml/serializer.h"

namespace zqxml {

// Attributes pass through a transform as the text of their start tag, held in one attribute of this name. Otherwise
// Xalan would reorder them, drop repeated namespace declarations that captured form data needs, and spend time on every
// element that is quadratic in the attributes of its ancestors.
inline constexpr std::u16string_view kPackedAttributes = u"packed";

void AppendEscaped(std::u16string_view text, TextPlace place, std::u16string& markup);

}  // namespace zqxml
