#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

#include "util/depth_limits.h"

namespace zqxml {

class ZQXMLBaseHandler;

// The handlers of the open elements. Each is built in its slot and lives as long as its element, so none carries
// anything over to the next, and a failed parse only has to destroy the stack.
class HandlerStack {
 public:
  static constexpr size_t kMaxDepth = kMaxOpenHandlers;

  HandlerStack() : slots_(std::make_unique_for_overwrite<Slot[]>(kMaxDepth)) {}
  HandlerStack(const HandlerStack&) = delete;
  HandlerStack& operator=(const HandlerStack&) = delete;
  ~HandlerStack();

  bool IsFull() const { return depth_ == kMaxDepth; }
  ZQXMLBaseHandler& Top() const { return *handlers_[depth_ - 1]; }

  template <class Handler, class... Arguments>
  void Push(Arguments&&... arguments) {
    static_assert(sizeof(Handler) <= sizeof(Slot), "enlarge the slots");
    static_assert(alignof(Handler) <= alignof(Slot));
    handlers_[depth_] = new (&slots_[depth_]) Handler(std::forward<Arguments>(arguments)...);
    ++depth_;
  }

  void Pop() noexcept;

 private:
  struct alignas(std::max_align_t) Slot {
    std::byte bytes[640];
  };

  std::unique_ptr<Slot[]> slots_;
  std::array<ZQXMLBaseHandler*, kMaxDepth> handlers_{};
  size_t depth_ = 0;
};

}  // namespace zqxml
