// The memory of the guard's tables for one document.
#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <utility>

#include "xml/setup/reserve_memory.h"

namespace zqxml {

// What a parser keeps for the guard from one document to the next, so that a small document costs the guard no
// allocations: room for its head and tables, which each document's are made in afresh, and the spare blocks that each
// parse is lent (xml/setup/reserve_memory.h).
class GuardRoom {
 public:
  static constexpr size_t kBytes = size_t{64} * 1024;

  // Made with the first document.
  std::span<std::byte> Bytes() {
    if (!bytes_) bytes_ = std::make_unique_for_overwrite<std::byte[]>(kBytes);
    return {bytes_.get(), kBytes};
  }

  // All of them, for a parse: those that the last parse borrowed are put aside again. Throws std::bad_alloc.
  SpareBlocks& Spares() {
    if (spares_) {
      spares_->Refill();
    } else {
      spares_.emplace();
    }
    return *spares_;
  }

 private:
  std::unique_ptr<std::byte[]> bytes_;
  std::optional<SpareBlocks> spares_;
};

// Lends a document's tables a room, from its start, while it lasts, and the heap beyond it. A block of the room is
// not lent twice in one document; what the heap lent goes back to it as soon as a table lets it go, so that a
// document that needs far more than the room holds none of that once it ends.
class DocumentMemory final : public std::pmr::memory_resource {
 public:
  explicit DocumentMemory(std::span<std::byte> room = {});
  DocumentMemory(const DocumentMemory&) = delete;
  DocumentMemory& operator=(const DocumentMemory&) = delete;
  ~DocumentMemory() override;

 private:
  void* do_allocate(size_t bytes, size_t alignment) override;
  void do_deallocate(void* block, size_t bytes, size_t alignment) override;
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

  std::span<std::byte> room_;
  size_t used_ = 0;
};

// Ends an object that was made in a memory resource, as its base, whose destructor is virtual, and gives its block
// back.
template <class Base>
struct Unmake {
  std::pmr::memory_resource* memory;
  size_t size;
  size_t alignment;

  void operator()(Base* object) const {
    object->~Base();
    memory->deallocate(object, size, alignment);
  }
};

template <class Base>
using MadeIn = std::unique_ptr<Base, Unmake<Base>>;

// Makes a `Made` in `memory`, owned as a `Base`.
template <class Base, class Made, class... Arguments>
MadeIn<Base> MakeIn(std::pmr::memory_resource& memory, Arguments&&... arguments) {
  void* const block = memory.allocate(sizeof(Made), alignof(Made));
  try {
    return MadeIn<Base>(::new (block) Made(std::forward<Arguments>(arguments)...),
                        Unmake<Base>{&memory, sizeof(Made), alignof(Made)});
  } catch (...) {
    memory.deallocate(block, sizeof(Made), alignof(Made));
    throw;
  }
}

}  // namespace zqxml
