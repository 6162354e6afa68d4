#include "structs/items.h"

#include <malloc.h>

#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>

namespace zqxml::detail {

void* AppendZeroedItem(void* array, uint32_t count, size_t itemSize) {
  if (count == UINT32_MAX) throw std::bad_alloc();

  // A list has no member for its capacity. Asking the heap also makes it safe to append to a shrunk or copied one.
  const size_t wantedSize = std::bit_ceil(size_t{count} + 1) * itemSize;
  if (!array || malloc_usable_size(array) < wantedSize) {
    array = std::realloc(array, wantedSize);
    if (!array) throw std::bad_alloc();
  }
  std::memset(static_cast<std::byte*>(array) + count * itemSize, 0, itemSize);
  return array;
}

void* ShrinkArray(void* array, size_t size) noexcept {
  if (!array || size == 0) {
    std::free(array);
    return nullptr;
  }
  void* shrunk = std::realloc(array, size);
  return shrunk ? shrunk : array;
}

}  // namespace zqxml::detail
