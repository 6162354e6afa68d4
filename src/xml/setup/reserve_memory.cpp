/*
 * Lets work go on for a while after the heap has refused a block. ReserveMemoryManager::allocate
 * asks the heap first, then the spare blocks lent to this thread, then this thread's construction
 * reserve, and last its own chunk while it is lending. Prepare opens a piece of work with at least
 * one full reserve free in the current chunk; a chunk that is replaced while blocks of it are out
 * is retired, and freed once they are back. The scoped objects that set the two thread-local
 * pointers must end in the reverse order of their making.
 */
#include "xml/setup/reserve_memory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <new>
#include <utility>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

namespace zqxml {
namespace {

constexpr size_t kAlignment = alignof(std::max_align_t);

constinit thread_local SpareBlocks* lentSpares = nullptr;  // By this thread's latest Lending.
constinit thread_local ConstructionReserve* constructions = nullptr;

}  // namespace

// Fills the blocks that are not held from the last, so that those after `lent` are held whatever fails.
bool SpareBlocks::Spares::Refill() {
  // With lent at 2 this fills blocks[1] and then blocks[0]. If the second fails, lent stays at 1
  // and blocks[1] is still held, so a later Refill goes on from there.
  for (; lent > 0; --lent) {
    blocks[lent - 1] = std::malloc(size);
    if (blocks[lent - 1] == nullptr) return false;
  }
  return true;
}

void* SpareBlocks::Spares::Lend(size_t wanted) { return wanted <= size && lent < kCount ? blocks[lent++] : nullptr; }

void SpareBlocks::Spares::FreeRest() {
  for (size_t i = lent; i < kCount; ++i) std::free(blocks[i]);
}

SpareBlocks::SpareBlocks() {
  if (!small_.Refill() || !large_.Refill()) {
    small_.FreeRest();
    large_.FreeRest();
    throw std::bad_alloc();
  }
}

SpareBlocks::~SpareBlocks() {
  small_.FreeRest();
  large_.FreeRest();
}

void SpareBlocks::Refill() {
  if (!small_.Refill() || !large_.Refill()) throw std::bad_alloc();
}

SpareBlocks::Lending::Lending(SpareBlocks& spares) : spares_(spares), outer_(lentSpares) { lentSpares = &spares_; }

SpareBlocks::Lending::~Lending() {
  if (lentSpares == &spares_) lentSpares = outer_;
}

// A size too big for the small blocks, or one that finds them all lent, is tried on the large
// ones. A spare is a plain heap block and belongs to its borrower from here on, so deallocate
// finds it in no chunk and frees it.
void* SpareBlocks::Lend(size_t size) noexcept {
  SpareBlocks* const lender = lentSpares;
  if (lender == nullptr) return nullptr;
  if (void* const block = lender->small_.Lend(size)) return block;
  return lender->large_.Lend(size);
}

ConstructionReserve::ConstructionReserve()
    : reserve_(kReserve, ReserveMemoryManager::Refusal::kBadAlloc), outer_(constructions) {
  reserve_.LendAll();
  // Set last, so that when the reserve cannot be had, the outer one stays in force.
  constructions = this;
}

ConstructionReserve::~ConstructionReserve() {
  if (constructions == this) constructions = outer_;
}

// Null means that no reserve is in force on this thread. One that is used up throws std::bad_alloc
// instead, so allocate does not go on to its own chunk.
void* ConstructionReserve::Lend(size_t size) {
  return constructions != nullptr ? constructions->reserve_.LendInstead(size) : nullptr;
}

bool ConstructionReserve::GiveBack(void* block) noexcept {
  for (ConstructionReserve* lender = constructions; lender != nullptr; lender = lender->outer_) {
    // A block may come from an enclosing reserve, so all of this thread's are asked. Without the
    // HasLent test, deallocate would call back here for a block that is not its own, without end.
    if (lender->reserve_.HasLent(block)) {
      lender->reserve_.deallocate(block);
      return true;
    }
  }
  return false;
}

// A block is the chunk's when it lies inside the chunk's data, so blocks of the heap carry nothing extra and a block
// that another allocator made is still given back to the heap.
struct alignas(kAlignment) ReserveMemoryManager::Chunk {
  // Bytes handed out from the start of the data. A block given back does not lower it; Prepare
  // sets it to 0 once none is lent.
  size_t used = 0;
  std::atomic<size_t> lent = 0;  // Blocks not yet given back, by any thread.
  Chunk* next = nullptr;

  // The struct's alignment makes its size a multiple of kAlignment, so the data after it is
  // aligned too.
  std::byte* Data() { return reinterpret_cast<std::byte*>(this + 1); }
};

ReserveMemoryManager::ReserveMemoryManager(size_t reserve, Refusal refusal) : reserve_(reserve), refusal_(refusal) {
  Prepare();
}

// Frees the chunks even if blocks of them are still lent, so none of those may be used after this.
ReserveMemoryManager::~ReserveMemoryManager() {
  std::free(current_);
  while (retired_ != nullptr) std::free(std::exchange(retired_, retired_->next));
}

ReserveMemoryManager::Chunk* ReserveMemoryManager::NewChunk() const {
  void* const memory = std::malloc(sizeof(Chunk) + 2 * reserve_);
  return memory != nullptr ? new (memory) Chunk : nullptr;
}

void ReserveMemoryManager::Prepare() {
  ranShort_ = false;
  lending_ = true;
  lendingAll_ = false;
  FreeIdleRetired();
  if (current_ != nullptr && current_->lent == 0) current_->used = 0;
  // With a reserve of 1024 the chunk holds 2048 bytes: at 1024 used it still has a full reserve
  // and stays, at 1040 only 1008 are left and a new one is made.
  if (current_ == nullptr || 2 * reserve_ - current_->used < reserve_) {
    Chunk* const fresh = NewChunk();
    // The old chunk is retired only after this, so a failure leaves it in place.
    if (fresh == nullptr) throw std::bad_alloc();
    if (current_ != nullptr) Retire(current_);
    current_ = fresh;
  }
  start_ = current_->used;
}

void ReserveMemoryManager::ReleaseReserve() {
  FreeIdleRetired();
  if (current_ != nullptr) Retire(std::exchange(current_, nullptr));
}

void ReserveMemoryManager::Retire(Chunk* chunk) {
  if (chunk->lent == 0) {
    std::free(chunk);
    return;
  }
  chunk->next = retired_;
  retired_ = chunk;
}

void ReserveMemoryManager::FreeIdleRetired() {
  // link is the pointer that leads to the chunk, so the first one is unlinked like the others.
  for (Chunk** link = &retired_; *link != nullptr;) {
    Chunk* const chunk = *link;
    if (chunk->lent == 0) {
      *link = chunk->next;
      std::free(chunk);
    } else {
      link = &chunk->next;
    }
  }
}

ReserveMemoryManager::Chunk* ReserveMemoryManager::Lender(const void* block) const {
  const auto at = reinterpret_cast<uintptr_t>(block);
  const auto lends = [&](Chunk* chunk) {
    const auto data = reinterpret_cast<uintptr_t>(chunk->Data());
    return at >= data && at < data + 2 * reserve_;
  };
  if (current_ != nullptr && lends(current_)) return current_;
  for (Chunk* chunk = retired_; chunk != nullptr; chunk = chunk->next) {
    if (lends(chunk)) return chunk;
  }
  return nullptr;
}

void ReserveMemoryManager::Refuse() const {
  if (refusal_ == Refusal::kBadAlloc) throw std::bad_alloc();
  throw xercesc::OutOfMemoryException();
}

void* ReserveMemoryManager::allocate(XMLSize_t size) {
  if (void* const block = std::malloc(size)) return block;
  if (void* const spare = SpareBlocks::Lend(size)) return spare;
  if (void* const lent = ConstructionReserve::Lend(size)) return lent;
  if (!lending_) Refuse();
  return LendInstead(size);
}

void* ReserveMemoryManager::LendInstead(size_t size) {
  // Noted before the attempt, so it holds even when the chunk refuses as well.
  ranShort_ = true;
  return Lend(size);
}

void* ReserveMemoryManager::Lend(size_t size) {
  if (current_ == nullptr) Refuse();
  // Ordinary work gets half of the reserve, and the other half is kept for clean-up while an
  // exception unwinds the stack. With a reserve of 1024 and start_ at 512, the limits are 1024 for
  // ordinary work, 1536 while unwinding and 2048 when lending all.
  const size_t limit = lendingAll_                      ? 2 * reserve_
                       : std::uncaught_exceptions() > 0 ? start_ + reserve_
                                                        : start_ + reserve_ / 2;
  // Never empty, so that every block lies inside the chunk.
  const size_t rounded = std::max<size_t>(1, (size + kAlignment - 1) / kAlignment) * kAlignment;
  // Unwinding may have taken used past the ordinary limit, say to 1408 where that is 1024. The min
  // then leaves 0 bytes, where a plain subtraction would wrap round to a huge number.
  if (rounded > limit - std::min(limit, current_->used)) Refuse();
  void* const block = current_->Data() + current_->used;
  current_->used += rounded;
  ++current_->lent;
  return block;
}

void ReserveMemoryManager::deallocate(void* block) {
  if (block == nullptr) return;
  if (Chunk* const lender = Lender(block)) {
    --lender->lent;  // The chunk is freed by the thread that prepares the next piece of work.
  } else if (!ConstructionReserve::GiveBack(block)) {
    std::free(block);
  }
}

xercesc::MemoryManager* ReserveMemoryManager::getExceptionMemoryManager() {
  // An exception may outlive this manager, so its memory comes from the process's manager, which
  // is null while Xerces is not running.
  xercesc::MemoryManager* const process = xercesc::XMLPlatformUtils::fgMemoryManager;
  return process != nullptr ? process : this;
}

}  // namespace zqxml
