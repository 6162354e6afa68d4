// Failing one allocation of the whole process, whoever asks for it: the library, Xerces, Xalan, ICU, the C and the
// C++ runtime. The test program replaces malloc, calloc and realloc (and, under a sanitizer, which allocates for
// operator new itself, operator new too).
#pragma once

#include <cstdint>
#include <vector>

namespace zqxml::test {

class FailingProcessAllocation {
 public:
  // The first allocation made while armed has the index 0. With lasting, every later one fails too.
  explicit FailingProcessAllocation(uint64_t index, bool lasting = false) : index_(index), lasting_(lasting) {}

  // Counts the allocations of every thread while the work runs, and fails the one of the index.
  template <class Work>
  auto During(Work&& work) {
    const Armed armed(*this);
    return work();
  }

  bool Happened() const { return made_ > index_; }

  // How many allocations were asked for while armed.
  uint64_t Made() const { return made_; }

  // The indices of those that were asked for inside an AttributedAllocation, in order.
  std::vector<uint64_t> Attributed() const;

 private:
  struct Armed {
    explicit Armed(FailingProcessAllocation& armedFor);
    ~Armed();
    FailingProcessAllocation& failure_;
  };

  uint64_t index_;
  bool lasting_;
  uint64_t made_ = 0;
};

// For a library's own allocation functions: while one lives, the calling thread's allocations are that library's.
class AttributedAllocation {
 public:
  AttributedAllocation();
  ~AttributedAllocation();
  AttributedAllocation(const AttributedAllocation&) = delete;
  AttributedAllocation& operator=(const AttributedAllocation&) = delete;
};

// Memory that stays short once it has failed.
struct LastingProcessAllocationFailure : FailingProcessAllocation {
  explicit LastingProcessAllocationFailure(uint64_t index) : FailingProcessAllocation(index, true) {}
};

}  // namespace zqxml::test
