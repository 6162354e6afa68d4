/*
 * Destroys handlers in place, last pushed first; Pop needs a non-empty stack.
 */
#include "reader/handler_stack.h"

#include "reader/handler.h"

namespace zqxml {

HandlerStack::~HandlerStack() {
  while (depth_ > 0) Pop();
}

void HandlerStack::Pop() noexcept { std::destroy_at(handlers_[--depth_]); }

}  // namespace zqxml
