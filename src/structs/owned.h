// Freeing and copying API structures from C++. All of it works for any API structure or list, for char*, for a pointer
// to one structure, and for every type that has a VisitOwned (see structs/visitor.h).
#pragma once

#include <cstdint>
#include <cstring>

#include "structs/descriptions.h"
#include "structs/heap.h"

namespace zqxml {

// Frees what the structure owns and leaves it all zero.
template <class T>
void Release(T& structure) noexcept {
  Releaser().VisitAll(structure);
  SetToZero(structure);
}

// A deep copy that overwrites the destination without releasing it. Returns 0, or a message number with the
// destination all zero: ZQ_MSG_NO_MEMORY, or for a menu of an unknown type the numbers of CopyZQMenuStruct.
template <class T>
[[nodiscard]] int32_t CopyInto(T& destination, const T& source) noexcept {
  std::memmove(&destination, &source, sizeof(T));  // NOLINT(bugprone-sizeof-expression): T may be a pointer.
  Duplicator duplicator;
  duplicator.VisitAll(destination);
  if (duplicator.Failure() != 0) Release(destination);
  return duplicator.Failure();
}

// A structure that starts all zero and is released with its holder, unless it was taken.
template <class T>
class Owned {
 public:
  Owned() noexcept { SetToZero(value_); }
  Owned(Owned&& other) noexcept : value_(other.Take()) {}
  ~Owned() { Releaser().VisitAll(value_); }

  Owned& operator=(Owned&& other) noexcept {
    T taken = other.Take();
    Release(value_);
    value_ = taken;
    return *this;
  }

  T& operator*() noexcept { return value_; }
  const T& operator*() const noexcept { return value_; }
  T* operator->() noexcept { return &value_; }
  const T* operator->() const noexcept { return &value_; }

  // Hands over the structure with all it owns, and starts again from zero.
  [[nodiscard]] T Take() noexcept {
    T taken = value_;
    SetToZero(value_);
    return taken;
  }

 private:
  T value_;
};

}  // namespace zqxml
