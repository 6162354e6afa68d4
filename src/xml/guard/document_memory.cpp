#include "xml/guard/document_memory.h"

#include <functional>
#include <new>

#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(at, size) ((void)(at), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(at, size) ((void)(at), (void)(size))
#endif

namespace zqxml {
namespace {

// The heap's own forms of new and delete, one pair for each alignment, so that a block goes back as it came.
void* FromHeap(size_t bytes, size_t alignment) {
  if (alignment <= __STDCPP_DEFAULT_NEW_ALIGNMENT__) return ::operator new(bytes);
  return ::operator new(bytes, std::align_val_t(alignment));
}

void ToHeap(void* block, size_t alignment) {
  if (alignment <= __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
    ::operator delete(block);
  } else {
    ::operator delete(block, std::align_val_t(alignment));
  }
}

}  // namespace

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
  return FromHeap(bytes, alignment);
}

void DocumentMemory::do_deallocate(void* block, size_t bytes, size_t alignment) {
  const std::less<> before;  // Compares pointers into different blocks without undefined behaviour.
  if (!before(block, room_.data()) && before(block, room_.data() + room_.size())) {
    ASAN_POISON_MEMORY_REGION(block, bytes);
  } else {
    ToHeap(block, alignment);
  }
}

}  // namespace zqxml
