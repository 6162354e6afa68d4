#include "endurance/holdings.h"

#include <dirent.h>

#include <cstddef>

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's, whose header not every compiler brings.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*allocated)(const volatile void*, size_t),
                                                         void (*freed)(const volatile void*));
#endif

namespace zqxml::test {
namespace {

#ifdef __SANITIZE_ADDRESS__
// Every thread's blocks, whoever allocates them: the hooks see malloc, operator new and the sanitizer's own
// replacements of strdup and the like.
constinit int64_t liveBlocks = 0;

void Allocated(const volatile void* /*block*/, size_t /*size*/) {
  __atomic_fetch_add(&liveBlocks, 1, __ATOMIC_RELAXED);
}

void Freed(const volatile void* block) {
  if (block != nullptr) __atomic_fetch_sub(&liveBlocks, 1, __ATOMIC_RELAXED);
}

// Before main, so that the count starts with the process and never goes below what the blocks are.
[[maybe_unused]] const bool kHooked = __sanitizer_install_malloc_and_free_hooks(Allocated, Freed) != 0;
#endif

int OpenDescriptors() {
  DIR* const folder = opendir("/proc/self/fd");
  if (folder == nullptr) return -1;
  int count = 0;
  while (readdir(folder) != nullptr) ++count;
  closedir(folder);
  return count - 3;  // ".", ".." and the folder's own.
}

}  // namespace

Holdings Holdings::Now() {
  Holdings holdings{.descriptors = OpenDescriptors()};
#ifdef __SANITIZE_ADDRESS__
  holdings.blocks = __atomic_load_n(&liveBlocks, __ATOMIC_SEQ_CST);
#endif
  return holdings;
}

}  // namespace zqxml::test
