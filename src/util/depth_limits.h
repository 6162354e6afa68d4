// How deep the readers go. Writers refuse to go deeper, so that what they write reads back; both take the numbers from
// here.
#pragma once

#include <cstdint>

namespace zqxml {

// The definition reader holds a handler for each structure that is open, and at most this many: the root's, the
// object's, and one for each structure around the element being read.
inline constexpr uint32_t kMaxOpenHandlers = 128;

// Items of a character menu, one inside the other. They nest without handlers of their own.
inline constexpr uint32_t kMaxOpenMenuItems = 128;

// Nodes, operands and query values of an entry call's condition together. That reader keeps its own list of what is
// left to read, so it takes this depth on any thread's stack.
inline constexpr uint32_t kMaxQualifierDepth = 2000;

}  // namespace zqxml
