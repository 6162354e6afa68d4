#pragma once

#include <cstddef>

#include <xercesc/framework/MemoryManager.hpp>

namespace zqxml {

// The memory of one Xalan transformer. Xalan allocates even in destructors, where a failure ends the process, so when
// the heap fails this lends from a reserve instead, and the transformer's user reports the lack of memory afterwards.
// Only half of the reserve is lent outside of stack unwinding, so that what was begun can still be cleaned up. A
// reserve whose half holds all that a piece of work allocates lets it end without a throw, which Xalan cannot take
// inside its destructors. Serves one thread at a time, like its transformer.
class ReserveMemoryManager final : public xercesc::MemoryManager {
 public:
  // The reserve's pages cost nothing until they are lent.
  static constexpr size_t kDefaultReserve = 128 << 10;

  explicit ReserveMemoryManager(size_t reserve = kDefaultReserve);
  ReserveMemoryManager(const ReserveMemoryManager&) = delete;
  ReserveMemoryManager& operator=(const ReserveMemoryManager&) = delete;
  ~ReserveMemoryManager() override;

  // Before each use: refills the reserve and forgets an earlier lack. Throws std::bad_alloc.
  void Prepare();

  // Whether the heap has failed since Prepare.
  bool RanShort() const { return ranShort_; }

  // For memory that outlives the work it was lent for and is then used by any number of threads: from now on, a
  // failure of the heap is thrown as Xerces's own manager throws it.
  void StopLending() { lending_ = false; }

  // For the destructor of what uses it, which Xalan cannot have fail: lends all that is left.
  void LendForCleanUp() noexcept { lending_ = cleaningUp_ = true; }

  void* allocate(XMLSize_t size) override;
  void deallocate(void* block) override;
  xercesc::MemoryManager* getExceptionMemoryManager() override;

 private:
  struct Chunk;

  void* Lend(size_t size);
  void Retire(Chunk* chunk);

  Chunk* NewChunk() const;

  size_t reserve_;
  Chunk* current_ = nullptr;
  size_t start_ = 0;          // How much of the current chunk was lent at Prepare.
  Chunk* retired_ = nullptr;  // Chunks that still lend blocks, which may live on in the transformer.
  bool ranShort_ = false;
  bool lending_ = true;
  bool cleaningUp_ = false;
};

}  // namespace zqxml
