#pragma once

#include <string_view>

#include "xml/element.h"

namespace zqxml {

// Parses a local text and appends its document element, layout and all, to the parent. False, with nothing appended,
// when the text is not a well-formed document. Throws Message::ElementNotAllowed beyond kMaxNestingDepth.
bool ImportXmlFragment(std::string_view text, Element parent);

}  // namespace zqxml
