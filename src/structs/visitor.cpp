#include "structs/visitor.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "zqxml/messages.h"

namespace zqxml {
namespace {

// The note of a waiting block: the link to the note before it, the block's items and their kind, and their count where
// it is not 1. A block too short to hold the note is kept instead.
struct Note {
  void* earlier;
  std::byte* itemsAndCounted;
  const ItemKind* kind;
};

// Blocks come from malloc, so the address of items is even, and the lowest bit is free to say that a count follows.
bool IsCounted(const std::byte* itemsAndCounted) { return (reinterpret_cast<uintptr_t>(itemsAndCounted) & 1) != 0; }

}  // namespace

void Releaser::OwnsText(char*& text) {
  std::free(text);
  text = nullptr;
}

// A structure that keeps a block below it is visited again, and zeroed then.
void Releaser::Forget(void* member, size_t size) {
  if (frame_->kept == 0) std::memset(member, 0, size);
}

// The owner goes on holding a block that is kept, and the block is noted for the block that holds it.
void* Releaser::Keep(const OwnedBlock& block) {
  ++frame_->kept;
  if (recordCount_ < kMaxRecords) {
    records_[recordCount_++] = block;
  } else {
    frame_->unrecorded = true;
  }
  return block.items;
}

// Below the nesting limit, a block is kept. A block that keeps just one becomes the note of that one, so the blocks
// around it are freed and the one kept waits for a visit of its own. A block that keeps more is kept itself.
void* Releaser::Own(const OwnedBlock& block, size_t /*spareItems*/) {
  if (!block.items) return nullptr;
  if (block.kind->visitItems && block.count > 0) {
    if (nesting_ == kMaxNesting && !unbounded_) return Keep(block);
    Frame* const outer = frame_;
    Frame frame = {.firstRecord = recordCount_};
    frame_ = &frame;
    ++nesting_;
    block.kind->visitItems(*this, block.items, block.count);
    --nesting_;
    frame_ = outer;
    recordCount_ = frame.firstRecord;
    if (frame.kept > 0) {
      const bool noted = frame.kept == 1 && !frame.unrecorded && Spill(block, records_[frame.firstRecord]);
      return noted ? nullptr : Keep(block);
    }
  }
  std::free(block.items);
  return nullptr;
}

bool Releaser::Spill(const OwnedBlock& done, const OwnedBlock& waiting) {
  const bool counted = waiting.count != 1;
  if (done.Size() < sizeof(Note) + (counted ? sizeof waiting.count : 0)) return false;
  auto* const memory = static_cast<std::byte*>(done.items);
  auto* const items = static_cast<std::byte*>(waiting.items);
  const Note note = {spilled_, counted ? items + 1 : items, waiting.kind};
  std::memcpy(memory, &note, sizeof note);
  if (counted) std::memcpy(memory + sizeof note, &waiting.count, sizeof waiting.count);
  spilled_ = memory;
  return true;
}

OwnedBlock Releaser::Unspill() {
  auto* const memory = static_cast<std::byte*>(spilled_);
  Note note;
  std::memcpy(&note, memory, sizeof note);
  OwnedBlock waiting = {note.itemsAndCounted, 1, note.kind};
  if (IsCounted(note.itemsAndCounted)) {
    waiting.items = note.itemsAndCounted - 1;
    std::memcpy(&waiting.count, memory + sizeof note, sizeof waiting.count);
  }
  spilled_ = note.earlier;
  std::free(memory);
  return waiting;
}

// What a pass keeps at its top was kept by blocks that each kept several, one inside the other, down to the nesting
// limit: only a structure that branches at every level, with more blocks than memory holds, could do that. Its rest is
// then freed in a second pass without the limit.
template <class Visit>
void Releaser::Pass(Visit visit) {
  Frame top = {.firstRecord = 0};
  frame_ = &top;
  visit();
  recordCount_ = 0;
  if (top.kept > 0) {
    top = {.firstRecord = 0};
    unbounded_ = true;
    visit();
    unbounded_ = false;
  }
  frame_ = nullptr;
}

void Releaser::VisitRoot(void* root, VisitRootFunction visit) noexcept {
  Pass([&] { visit(*this, root); });
  while (spilled_) {
    const OwnedBlock waiting = Unspill();
    Pass([&] { Own(waiting, 0); });
  }
}

Duplicator::~Duplicator() { std::free(pending_); }

void Duplicator::OwnsText(char*& text) {
  if (text) text = static_cast<char*>(Copy(text, std::strlen(text) + 1, 0));
}

void Duplicator::RefuseCopy(int32_t messageNumber) {
  if (failure_ == 0) failure_ = messageNumber;
}

void* Duplicator::Copy(const void* source, size_t size, size_t spareSize) {
  if (failure_ != 0 || !source || size == 0) return nullptr;
  auto* const copy = static_cast<std::byte*>(std::malloc(size + spareSize));
  if (!copy) {
    RefuseCopy(ZQ_MSG_NO_MEMORY);
    return nullptr;
  }
  std::memcpy(copy, source, size);
  std::memset(copy + size, 0, spareSize);
  return copy;
}

void* Duplicator::Own(const OwnedBlock& block, size_t spareItems) {
  void* const copy = Copy(block.items, block.Size(), spareItems * block.kind->size);
  if (!copy || !block.kind->visitItems) return copy;
  const OwnedBlock copied = {copy, block.count, block.kind};
  if (nesting_ < kMaxNesting) {
    ++nesting_;
    block.kind->visitItems(*this, copy, block.count);
    --nesting_;
    return copy;
  }
  if (List(copied)) return copy;
  // The copy still holds the source's pointers: it is dropped before anything can follow them.
  RefuseCopy(ZQ_MSG_NO_MEMORY);
  std::free(copy);
  return nullptr;
}

bool Duplicator::List(const OwnedBlock& copy) noexcept {
  if (pendingCount_ == pendingCapacity_ && !Grow()) return false;
  pending_[pendingCount_++] = copy;
  return true;
}

bool Duplicator::Grow() noexcept {
  constexpr size_t kFirstCapacity = 64;
  const size_t capacity = pendingCapacity_ > 0 ? 2 * pendingCapacity_ : kFirstCapacity;
  auto* const grown = static_cast<OwnedBlock*>(std::realloc(pending_, capacity * sizeof(OwnedBlock)));
  if (!grown) return false;
  pending_ = grown;
  pendingCapacity_ = capacity;
  return true;
}

// Last in, first out, so that the list stays as short as the widest part of a structure.
void Duplicator::VisitRoot(void* root, VisitRootFunction visit) noexcept {
  visit(*this, root);
  while (pendingCount_ > 0) {
    const OwnedBlock next = pending_[--pendingCount_];  // Its slot is reused by what it holds.
    next.kind->visitItems(*this, next.items, next.count);
  }
}

}  // namespace zqxml
