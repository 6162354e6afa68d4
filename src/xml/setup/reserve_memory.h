// Memory for work of the XML libraries that cannot take a failed allocation: their set-up, which cannot be undone
// half way, and Xalan's destructors, where a failure ends the process.
#pragma once

#include <atomic>
#include <cstddef>

#include <xercesc/framework/MemoryManager.hpp>

namespace zqxml {

// Serves from the heap, and lends from a reserve taken beforehand where the heap fails; the work's user reports the
// lack of memory afterwards. A chunk holds two reserves: ordinary work is lent half of one, work that a throw is
// unwinding a whole one, so that what was begun can still be cleaned up, and LendAll lends the whole chunk. The part of
// a chunk that was lent is reused once all of its blocks are back. Its pages cost nothing until they are lent.
//
// Lending, Prepare and the other settings serve one thread at a time; once lending has stopped, any number of threads
// may allocate and give blocks back.
class ReserveMemoryManager final : public xercesc::MemoryManager {
 public:
  // What an allocation that it cannot serve throws. Xerces cleans up after std::bad_alloc as after a handler's
  // exception, but skips its clean-up on its own OutOfMemoryException; Xalan turns that one into an error.
  enum class Refusal { kBadAlloc, kOutOfMemoryException };

  // Takes the first chunk. Throws std::bad_alloc.
  ReserveMemoryManager(size_t reserve, Refusal refusal);
  ReserveMemoryManager(const ReserveMemoryManager&) = delete;
  ReserveMemoryManager& operator=(const ReserveMemoryManager&) = delete;
  ~ReserveMemoryManager() override;

  // Before each piece of work: refills the reserve, lends again and forgets an earlier lack. Throws std::bad_alloc.
  void Prepare();

  // Whether the heap has failed since Prepare.
  bool RanShort() const { return ranShort_; }

  // For work that must not fail at all, such as the destructor of what uses it: lends all that is left.
  void LendAll() noexcept { lending_ = lendingAll_ = true; }

  // For memory that outlives the work it was lent for and is then used by any number of threads: from now on a
  // failure of the heap is refused.
  void StopLending() noexcept { lending_ = lendingAll_ = false; }

  // Gives the reserve back to the heap once its blocks are, at the latest when Prepare runs again.
  void ReleaseReserve();

  // For a lender to other managers: lends without asking the heap first, and tells its blocks from others.
  void* LendInstead(size_t size);
  bool HasLent(const void* block) const { return Lender(block) != nullptr; }

  void* allocate(XMLSize_t size) override;
  void deallocate(void* block) override;
  xercesc::MemoryManager* getExceptionMemoryManager() override;

 private:
  struct Chunk;

  [[noreturn]] void Refuse() const;
  void* Lend(size_t size);
  Chunk* Lender(const void* block) const;
  void Retire(Chunk* chunk);
  void FreeIdleRetired();
  Chunk* NewChunk() const;

  size_t reserve_;
  Refusal refusal_;
  Chunk* current_ = nullptr;
  size_t start_ = 0;          // How much of the current chunk was lent at Prepare.
  Chunk* retired_ = nullptr;  // Chunks that still lend blocks, which may live on in what the work made.
  bool ranShort_ = false;
  bool lending_ = true;
  bool lendingAll_ = false;
};

// A few blocks put aside for the parses of one parser: Xerces leaks what it has made if one of its allocations fails
// while it resets its scanner, makes a document's reader or adds to its tables of what it has seen. Where the heap
// fails during a parse, the process's manager serves this thread from them, the parser stops at the next start tag,
// and the parse reports the lack afterwards. They are blocks of the heap, so they go back to it as any other.
class SpareBlocks {
 public:
  // Throws std::bad_alloc.
  SpareBlocks();
  SpareBlocks(const SpareBlocks&) = delete;
  SpareBlocks& operator=(const SpareBlocks&) = delete;
  ~SpareBlocks();

  // Puts aside again what the last parse borrowed, so that the next finds them all. Throws std::bad_alloc.
  void Refill();

  // Whether the parse has borrowed any since the last Refill.
  bool WereLent() const { return small_.lent + large_.lent > 0; }

  // A spare of this thread's latest Lending, or null.
  static void* Lend(size_t size) noexcept;

  // Lends the spares to this thread while it lives: for one parse.
  class Lending {
   public:
    explicit Lending(SpareBlocks& spares);
    Lending(const Lending&) = delete;
    Lending& operator=(const Lending&) = delete;
    ~Lending();

   private:
    SpareBlocks& spares_;
    SpareBlocks* outer_;
  };

 private:
  // The reset takes nine small ones, three for each name that it puts back into the pool of prefixes, and a new name
  // in a start tag about six; the making of the reader fails without leaking at its largest part. Two sizes, as the
  // heap keeps only a few freed blocks of one size at hand.
  static constexpr size_t kCount = 8;

  struct Spares {
    size_t size;
    void* blocks[kCount] = {};  // NOLINT(*-avoid-c-arrays): filled by malloc, given away one by one
    size_t lent = kCount;       // The blocks before this one are not held.

    bool Refill();
    void* Lend(size_t wanted);
    void FreeRest();
  };

  Spares small_{64};    // For a name, and an entry of a table.
  Spares large_{1024};  // Ample for a stack or a transcoder.
};

// A reserve for this thread, while one lives, ample for a parser and its scanner: Xerces leaks what their
// constructors had made when one of their allocations fails. Where the heap fails, the XML libraries' managers lend to
// this thread from it. What borrowed must be destroyed, on this thread, before the reserve is: the constructor's caller
// then reports the lack of memory.
class ConstructionReserve {
 public:
  // Throws std::bad_alloc.
  ConstructionReserve();
  ConstructionReserve(const ConstructionReserve&) = delete;
  ConstructionReserve& operator=(const ConstructionReserve&) = delete;
  ~ConstructionReserve();

  bool WereLent() const { return reserve_.RanShort(); }

  // From this thread's latest ConstructionReserve, or null without one. Throws std::bad_alloc once it is spent.
  static void* Lend(size_t size);

  // Whether the block was lent by one of this thread's, which then has it back.
  static bool GiveBack(void* block) noexcept;

 private:
  // A reader and the scanner that replaces its first one take 57 KiB in 150 blocks; a chunk holds twice this.
  static constexpr size_t kReserve = size_t{48} * 1024;

  ReserveMemoryManager reserve_;
  ConstructionReserve* outer_;
};

}  // namespace zqxml
