#include "structs/visitor.h"

#include <cstdlib>
#include <cstring>

#include "zqxml/messages.h"

namespace zqxml {

void OwnershipVisitor::Visit(Pending block) noexcept {
  block.visitItems(*this, block.items, block.count);
  Leave(block.items);
}

void* OwnershipVisitor::Put(const Pending& block) noexcept {
  if (pendingCount_ == pendingCapacity_ && !Grow()) return Unlisted(block);
  pending_[pendingCount_++] = block;
  return Held(block.items);
}

bool OwnershipVisitor::Grow() noexcept {
  constexpr size_t kFirstCapacity = 64;
  const size_t capacity = pendingCapacity_ > 0 ? 2 * pendingCapacity_ : kFirstCapacity;
  auto* const grown = static_cast<Pending*>(std::realloc(pending_, capacity * sizeof(Pending)));
  if (!grown) return false;
  pending_ = grown;
  pendingCapacity_ = capacity;
  return true;
}

// Last in, first out, so that a list stays as short as the widest part of a structure.
void OwnershipVisitor::VisitPending() noexcept {
  while (pendingCount_ > 0) {
    const Pending next = pending_[--pendingCount_];  // Its slot is reused by what it holds.
    Visit(next);
  }
}

void* Releaser::Unlisted(const Pending& block) {
  Visit(block);
  return nullptr;
}

void Releaser::OwnsText(char*& text) { text = static_cast<char*>(Leave(text)); }

void* Releaser::Leave(void* block) {
  std::free(block);
  return nullptr;
}

void Releaser::Forget(void* member, size_t size) { std::memset(member, 0, size); }

void Duplicator::OwnsText(char*& text) {
  if (text) text = static_cast<char*>(Enter(text, std::strlen(text) + 1, 0));
}

void Duplicator::RefuseCopy(int32_t messageNumber) {
  if (failure_ == 0) failure_ = messageNumber;
}

// The copy still holds the source's pointers: it is dropped before anything can follow them.
void* Duplicator::Unlisted(const Pending& block) {
  RefuseCopy(ZQ_MSG_NO_MEMORY);
  std::free(block.items);
  return nullptr;
}

void* Duplicator::Enter(void* block, size_t size, size_t spareSize) {
  if (failure_ != 0 || !block || size == 0) return nullptr;

  auto* copy = static_cast<std::byte*>(std::malloc(size + spareSize));
  if (!copy) {
    RefuseCopy(ZQ_MSG_NO_MEMORY);
    return nullptr;
  }
  std::memcpy(copy, block, size);
  std::memset(copy + size, 0, spareSize);
  return copy;
}

}  // namespace zqxml
