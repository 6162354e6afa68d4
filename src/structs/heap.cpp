/*
 * Allocates zeroed blocks and copies of text with the C allocator, turning a failed allocation
 * into an exception.
 */
#include "structs/heap.h"

#include <new>
#include <utility>

namespace zqxml {

void* AllocateZeroed(size_t count, size_t itemSize) {
  if (count == 0) return nullptr;
  void* block = std::calloc(count, itemSize);
  if (!block) throw std::bad_alloc();
  return block;
}

// For "abc" this takes 4 bytes; copy returns 3, the index of the terminator.
char* DuplicateText(std::string_view text) {
  auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (!copy) throw std::bad_alloc();
  copy[text.copy(copy, text.size())] = '\0';
  return copy;
}

// The copy is made before the old text is freed, so text may point into target, and a failure
// leaves target unchanged.
void ReplaceText(char*& target, std::string_view text) { std::free(std::exchange(target, DuplicateText(text))); }

}  // namespace zqxml
