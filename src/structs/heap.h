// The C heap, from which everything comes that a caller may free. Lack of memory is std::bad_alloc.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>

namespace zqxml {

struct HeapDeleter {
  void operator()(void* block) const noexcept { std::free(block); }
};

// Owns one block, and nothing that the block points to: that is what Owned is for.
template <class T>
using HeapPtr = std::unique_ptr<T, HeapDeleter>;

// Null for a count of 0.
[[nodiscard]] void* AllocateZeroed(size_t count, size_t itemSize);

// Like the two templates below, this is for storing straight into a structure that already has an owner, or into a
// HeapPtr.
[[nodiscard]] char* DuplicateText(std::string_view text);

// Stores a copy in an owned text, and frees the earlier one.
void ReplaceText(char*& target, std::string_view text);

// Null for a count of 0, as the array of an empty list is.
template <class T>
[[nodiscard]] T* NewZeroedArray(size_t count) {
  static_assert(std::is_trivially_copyable_v<T>);
  return static_cast<T*>(AllocateZeroed(count, sizeof(T)));
}

template <class T>
[[nodiscard]] T* NewZeroed() {
  return NewZeroedArray<T>(1);
}

// The block that a member points to, made on first use. The structure owns it before it is filled.
template <class Block>
Block& BlockOf(Block*& member) {
  if (member == nullptr) member = NewZeroed<Block>();
  return *member;
}

// Unlike assigning {}, this reaches every byte of a union. It releases nothing.
template <class T>
void SetToZero(T& structure) noexcept {
  static_assert(std::is_trivially_copyable_v<T>);
  std::memset(static_cast<void*>(&structure), 0, sizeof(T));  // NOLINT(bugprone-sizeof-expression): T may be a pointer.
}

}  // namespace zqxml
