#pragma once

#include <cstddef>
#include <cstdint>

#include "util/exception.h"

namespace zqxml::test {

// The number of the ZQXMLException that the work throws; 0 when it throws none.
template <class Work>
uint32_t ThrownNumber(Work&& work) {
  try {
    work();
    return 0;
  } catch (const ZQXMLException& failure) {
    return static_cast<uint32_t>(failure.Code());
  }
}

// Fails one allocation of the library's own code (malloc, calloc, realloc or new) on this thread. The XML libraries'
// allocations are left alone: they do not survive a failure.
class FailingAllocation {
 public:
  // The first allocation has the index 0.
  explicit FailingAllocation(uint64_t index) : index_(index) {}

  // Allocations count only inside this call, so that the test's own are spared. It may be used several times.
  template <class Work>
  auto During(Work&& work) {
    const Counting counting(this);
    return work();
  }

  bool Happened() const { return made_ > index_; }

  // For the allocation functions.
  static bool ShouldFail();

 private:
  struct Counting {
    explicit Counting(FailingAllocation* failure);
    ~Counting();
  };

  uint64_t index_;
  uint64_t made_ = 0;
};

// While it lasts, refuses each allocation of the library's own code on this thread that is larger than the ceiling, so
// that a test can pin that a call never holds more than that at once.
class AllocationCeiling {
 public:
  explicit AllocationCeiling(size_t bytes);
  ~AllocationCeiling();
  AllocationCeiling(const AllocationCeiling&) = delete;
  AllocationCeiling& operator=(const AllocationCeiling&) = delete;

  // For the allocation functions.
  static bool Refuses(size_t size);
};

// Runs the attempt with its first, second, ... allocation failing, until one run needs no more. Returns how many
// failed. Failure may also be another class of the same interface.
template <class Failure = FailingAllocation, class Attempt>
uint64_t FailEachAllocation(Attempt&& attempt) {
  for (uint64_t index = 0;; ++index) {
    Failure failure(index);
    attempt(failure);
    if (!failure.Happened()) return index;
  }
}

}  // namespace zqxml::test
