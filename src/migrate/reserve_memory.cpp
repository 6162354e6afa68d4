/*
 * Hands out heap blocks, and once malloc fails lends from a chunk made beforehand. Prepare opens
 * each piece of work by making sure that a full reserve is left in the current chunk and noting
 * where lending starts; Lend then moves forward through it. Blocks given back are counted but not
 * reused until Prepare finds none out.
 */
#include "migrate/reserve_memory.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <new>
#include <utility>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

namespace zqxml {
namespace {

constexpr size_t kAlignment = alignof(std::max_align_t);

}  // namespace

// Every block starts with a header that names the chunk that lent it, or none for a block from the heap, so that
// giving a block back needs no search. A chunk holds two reserves, and serves until less than one is left.
struct alignas(kAlignment) ReserveMemoryManager::Chunk {
  size_t used = 0;
  size_t lent = 0;  // Blocks not yet given back.
  Chunk* previous = nullptr;
  Chunk* next = nullptr;

  // Chunk's alignment makes its size a multiple of kAlignment, so the first header behind it is
  // aligned too.
  std::byte* Data() { return reinterpret_cast<std::byte*>(this + 1); }
};

namespace {

struct alignas(kAlignment) Header {
  void* chunk;
};

}  // namespace

ReserveMemoryManager::ReserveMemoryManager(size_t reserve) : reserve_(reserve) { Prepare(); }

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
  if (current_ != nullptr && current_->lent == 0) current_->used = 0;
  if (current_ == nullptr || 2 * reserve_ - current_->used < reserve_) {
    // Made before the old chunk is retired, so that a throw leaves the manager with the chunk it
    // had.
    Chunk* const fresh = NewChunk();
    if (fresh == nullptr) throw std::bad_alloc();
    if (current_ != nullptr) Retire(current_);
    current_ = fresh;
  }
  start_ = current_->used;
}

void ReserveMemoryManager::Retire(Chunk* chunk) {
  if (chunk->lent == 0) {
    std::free(chunk);
    return;
  }
  chunk->next = retired_;
  if (retired_ != nullptr) retired_->previous = chunk;
  retired_ = chunk;
}

void* ReserveMemoryManager::allocate(XMLSize_t size) {
  if (void* const block = std::malloc(sizeof(Header) + size)) {
    static_cast<Header*>(block)->chunk = nullptr;
    return static_cast<Header*>(block) + 1;
  }
  if (!lending_) throw xercesc::OutOfMemoryException();
  ranShort_ = true;
  return Lend(size);
}

void* ReserveMemoryManager::Lend(size_t size) {
  // With a reserve of 128 KB and start_ at 0, ordinary work may lend up to 64 KB, work during
  // unwinding up to 128 KB, and clean-up the whole chunk of 256 KB.
  const size_t limit = cleaningUp_                      ? 2 * reserve_
                       : std::uncaught_exceptions() > 0 ? start_ + reserve_
                                                        : start_ + reserve_ / 2;
  // With an alignment of 16, 20 bytes round up to 32 and take 48 with their header.
  const size_t rounded = sizeof(Header) + (size + kAlignment - 1) / kAlignment * kAlignment;
  // What was lent during unwinding may already lie past the ordinary limit; min then makes the
  // rest zero instead of letting it wrap around.
  if (rounded > limit - std::min(limit, current_->used)) throw xercesc::OutOfMemoryException();
  auto* const header = reinterpret_cast<Header*>(current_->Data() + current_->used);
  header->chunk = current_;
  current_->used += rounded;
  ++current_->lent;
  return header + 1;
}

void ReserveMemoryManager::deallocate(void* block) {
  if (block == nullptr) return;
  Header* const header = static_cast<Header*>(block) - 1;
  auto* const chunk = static_cast<Chunk*>(header->chunk);
  if (chunk == nullptr) {
    std::free(header);
    return;
  }
  if (--chunk->lent != 0 || chunk == current_) return;
  if (chunk->previous != nullptr) chunk->previous->next = chunk->next;
  if (chunk->next != nullptr) chunk->next->previous = chunk->previous;
  if (chunk == retired_) retired_ = chunk->next;
  std::free(chunk);
}

// Exceptions take their memory from Xerces's global manager, so they may outlive this one.
xercesc::MemoryManager* ReserveMemoryManager::getExceptionMemoryManager() {
  return xercesc::XMLPlatformUtils::fgMemoryManager;
}

}  // namespace zqxml
