#pragma once

namespace zqxml {

// Gives process-wide state back when the library is unloaded, but not when the process exits: threads of the host may
// still be using it then. Make it a function's static, right after the state.
class AtUnload {
 public:
  explicit AtUnload(void (*release)()) noexcept : release_(release) {}
  ~AtUnload();
  AtUnload(const AtUnload&) = delete;
  AtUnload& operator=(const AtUnload&) = delete;

 private:
  void (*release_)();
};

}  // namespace zqxml
