// Failing one allocation of the whole process, whoever asks for it: the library, Xerces, Xalan, ICU, the C and the
// C++ runtime. The test program replaces malloc, calloc and realloc (and, under a sanitizer, which allocates for
// operator new itself, operator new too).
#pragma once

#include <cstdint>

namespace zqxml::test {

class FailingProcessAllocation {
 public:
  // The first allocation made while armed has the index 0.
  explicit FailingProcessAllocation(uint64_t index) : index_(index) {}

  // Counts the allocations of every thread while the work runs, and fails the one of the index.
  template <class Work>
  auto During(Work&& work) {
    const Armed armed(*this);
    return work();
  }

  bool Happened() const { return made_ > index_; }

 private:
  struct Armed {
    explicit Armed(FailingProcessAllocation& armedFor);
    ~Armed();
    FailingProcessAllocation& failure_;
  };

  uint64_t index_;
  uint64_t made_ = 0;
};

}  // namespace zqxml::test
