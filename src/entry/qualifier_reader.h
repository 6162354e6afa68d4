#pragma once

#include <cstdint>

#include "xml/dom.h"
#include "zqxml/qualifications.h"

namespace zqxml {

// Of nodes, operands and query values together. The reader takes this depth on any thread's stack, since it keeps
// its own list of what is left to read; Push refuses a deeper tree, so that what it writes reads back.
inline constexpr uint32_t kMaxQualifierDepth = 2000;

// Reads the condition inside the element. The target starts all zero and can be released after a failure.
void ReadQualifierStruct(const DomElement& holder, ZQQualifierStruct& qualifier);

}  // namespace zqxml
