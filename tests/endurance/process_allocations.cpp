#include "endurance/process_allocations.h"

#include <dlfcn.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <new>

namespace zqxml::test {
namespace {

// Constant-initialised, as the C library and the loader allocate before any constructor runs.
constinit bool armed = false;
constinit uint64_t made = 0;
constinit uint64_t failingIndex = 0;
constinit bool lasting = false;

// The indices of attributed allocations, kept without allocating.
constexpr size_t kMaxAttributed = size_t{1} << 16;
constinit thread_local bool attributing = false;
constinit uint64_t attributed[kMaxAttributed] = {};  // NOLINT(*-avoid-c-arrays): unchecked, unlike std::array
constinit size_t attributedCount = 0;

// The sanitizers allocate before they have set up their own checks, so these functions must go unchecked, and call
// no function that is checked, such as those of std::atomic in a debug build.
#define ZQXML_UNCHECKED [[gnu::no_sanitize("address", "thread", "undefined")]]

ZQXML_UNCHECKED bool ShouldFail() {
  if (!__atomic_load_n(&armed, __ATOMIC_RELAXED)) return false;
  const uint64_t index = __atomic_fetch_add(&made, 1, __ATOMIC_RELAXED);
  if (attributing) {
    const size_t slot = __atomic_fetch_add(&attributedCount, 1, __ATOMIC_RELAXED);
    if (slot < kMaxAttributed) attributed[slot] = index;
  }
  return index == failingIndex || (lasting && index > failingIndex);
}

}  // namespace

FailingProcessAllocation::Armed::Armed(FailingProcessAllocation& armedFor) : failure_(armedFor) {
  failingIndex = failure_.index_;
  lasting = failure_.lasting_;
  __atomic_store_n(&made, 0, __ATOMIC_RELAXED);
  __atomic_store_n(&attributedCount, 0, __ATOMIC_RELAXED);
  __atomic_store_n(&armed, true, __ATOMIC_SEQ_CST);
}

FailingProcessAllocation::Armed::~Armed() {
  __atomic_store_n(&armed, false, __ATOMIC_SEQ_CST);
  failure_.made_ = __atomic_load_n(&made, __ATOMIC_SEQ_CST);
}

std::vector<uint64_t> FailingProcessAllocation::Attributed() const {
  const size_t count = std::min(__atomic_load_n(&attributedCount, __ATOMIC_SEQ_CST), kMaxAttributed);
  std::vector<uint64_t> indices(attributed, attributed + count);
  std::ranges::sort(indices);  // Threads take their slots in a race.
  return indices;
}

AttributedAllocation::AttributedAllocation() { attributing = true; }

AttributedAllocation::~AttributedAllocation() { attributing = false; }

}  // namespace zqxml::test

// Definitions in the program take the place of the C library's for every shared library too. Each passes the call on
// to the allocator that would have served it: the C library's, or the sanitizer's.
// NOLINTBEGIN(bugprone-reserved-identifier,readability-inconsistent-declaration-parameter-name)
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZQXML_SANITIZED 1
#define ZQXML_REAL(name) __interceptor_##name
#else
#define ZQXML_REAL(name) __libc_##name
#endif

extern "C" {

void* ZQXML_REAL(malloc)(size_t size);
void* ZQXML_REAL(calloc)(size_t count, size_t size);
void* ZQXML_REAL(realloc)(void* block, size_t size);

[[gnu::visibility("default")]] ZQXML_UNCHECKED void* malloc(size_t size) {
  if (zqxml::test::ShouldFail()) return errno = ENOMEM, nullptr;
  return ZQXML_REAL(malloc)(size);
}

[[gnu::visibility("default")]] ZQXML_UNCHECKED void* calloc(size_t count, size_t size) {
  if (zqxml::test::ShouldFail()) return errno = ENOMEM, nullptr;
  return ZQXML_REAL(calloc)(count, size);
}

[[gnu::visibility("default")]] ZQXML_UNCHECKED void* realloc(void* block, size_t size) {
  if (zqxml::test::ShouldFail()) return errno = ENOMEM, nullptr;
  return ZQXML_REAL(realloc)(block, size);
}

}  // extern "C"

#ifdef ZQXML_SANITIZED
namespace {

using NewFunction = void*(size_t);

// The sanitizer's own operator new, which does not go through malloc.
NewFunction* Next(const char* name) { return reinterpret_cast<NewFunction*>(dlsym(RTLD_NEXT, name)); }

}  // namespace

[[gnu::visibility("default")]] ZQXML_UNCHECKED void* operator new(size_t size) {
  if (zqxml::test::ShouldFail()) throw std::bad_alloc();
  static NewFunction* const next = Next("_Znwm");
  return next(size);
}

[[gnu::visibility("default")]] ZQXML_UNCHECKED void* operator new[](size_t size) {
  if (zqxml::test::ShouldFail()) throw std::bad_alloc();
  static NewFunction* const next = Next("_Znam");
  return next(size);
}
#endif
// NOLINTEND(bugprone-reserved-identifier,readability-inconsistent-declaration-parameter-name)
