#include "xml/guard/document_memory.h"

#include <functional>

#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(at, size) ((void)(at), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(at, size) ((void)(at), (void)(size))
#endif

namespace zqxml {

// Under the address sanitizer, what the room has not lent is out of bounds, as the heap's own free memory is.
DocumentMemory::DocumentMemory(std::span<std::byte> room) : room_(room) {
  ASAN_POISON_MEMORY_REGION(room_.data(), room_.size());
}

DocumentMemory::~DocumentMemory() { ASAN_UNPOISON_MEMORY_REGION(room_.data(), room_.size()); }

void* DocumentMemory::do_allocate(size_t bytes, size_t alignment) {
  void* at = room_.data() + used_;
  size_t left = room_.size() - used_;
  if (std::align(alignment, bytes, at, left) != nullptr) {
    used_ = room_.size() - left + bytes;
    ASAN_UNPOISON_MEMORY_REGION(at, bytes);
    return at;
  }
  return std::pmr::new_delete_resource()->allocate(bytes, alignment);
}

void DocumentMemory::do_deallocate(void* block, size_t bytes, size_t alignment) {
  const std::less<> before;  // Compares pointers into different blocks without undefined behaviour.
  if (!before(block, room_.data()) && before(block, room_.data() + room_.size())) {
    ASAN_POISON_MEMORY_REGION(block, bytes);
  } else {
    std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
  }
}

}  // namespace zqxml
