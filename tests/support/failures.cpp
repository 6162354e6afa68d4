/*
 * Makes chosen allocations fail. The wrapped allocation functions ask Refused, which consults two
 * thread-local settings: the FailingAllocation now counting, if there is one, and the size
 * ceiling. Other threads are therefore unaffected, and objects of the same kind must not be nested
 * on one thread, as the end of the inner one resets the setting.
 */
#include "support/failures.h"

#include <cstddef>
#include <cstdint>
#include <new>

namespace zqxml::test {
namespace {

thread_local FailingAllocation* counted = nullptr;
thread_local size_t ceiling = SIZE_MAX;

}  // namespace

// With index 2 the counter reads 0, 1, 2, so the third allocation fails and later ones pass; made_
// is then 3, which Happened sees as past the index.
bool FailingAllocation::ShouldFail() { return counted != nullptr && counted->made_++ == counted->index_; }

FailingAllocation::Counting::Counting(FailingAllocation* failure) { counted = failure; }

FailingAllocation::Counting::~Counting() { counted = nullptr; }

AllocationCeiling::AllocationCeiling(size_t bytes) { ceiling = bytes; }

AllocationCeiling::~AllocationCeiling() { ceiling = SIZE_MAX; }

bool AllocationCeiling::Refuses(size_t size) { return size > ceiling; }

}  // namespace zqxml::test

// The linker's --wrap sends this program's calls here, but not those of the shared libraries.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

using zqxml::test::AllocationCeiling;
using zqxml::test::FailingAllocation;

static bool Refused(size_t size) { return FailingAllocation::ShouldFail() || AllocationCeiling::Refuses(size); }

void* __real_malloc(size_t size);
void* __real_calloc(size_t count, size_t size);
void* __real_realloc(void* block, size_t size);
void* __real__Znwm(size_t size);  // operator new
void* __real__Znam(size_t size);  // operator new[]

void* __wrap_malloc(size_t size) { return Refused(size) ? nullptr : __real_malloc(size); }

void* __wrap_calloc(size_t count, size_t size) {
  size_t bytes = SIZE_MAX;
  // A product that overflows gives null before Refused is asked, so it is not counted.
  return __builtin_mul_overflow(count, size, &bytes) || Refused(bytes) ? nullptr : __real_calloc(count, size);
}

void* __wrap_realloc(void* block, size_t size) { return Refused(size) ? nullptr : __real_realloc(block, size); }

void* __wrap__Znwm(size_t size) { return Refused(size) ? throw std::bad_alloc() : __real__Znwm(size); }

void* __wrap__Znam(size_t size) { return Refused(size) ? throw std::bad_alloc() : __real__Znam(size); }
}
// NOLINTEND(bugprone-reserved-identifier)
