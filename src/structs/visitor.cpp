#include "structs/visitor.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "zqxml/messages.h"

namespace zqxml {
namespace {

// Numbers of kinds, given as they are first asked for. 1,023 are many times the structures there are.
constexpr uint32_t kNumberBits = 10;
constexpr uint32_t kMaxKinds = 1U << kNumberBits;
std::atomic<const ItemKind*> numberedKinds[kMaxKinds];
std::atomic<uint32_t> kindsNumbered{1};

// A link up holds the address of the first item of the block above, that block's kind's number, and whether the block
// that holds the link is held by a plain pointer. Blocks come from malloc and hold pointers, so their addresses are
// multiples of 8 below 2^48 on every 64-bit platform: the flag takes bit 0, the number bits 1 and 2 and 48 to 55, and
// bits 56 to 63, where some platforms put a pointer's tag, stay as they are.
static_assert(sizeof(void*) == 8, "links pack a number into a 64-bit pointer");
constexpr uintptr_t kPlainFlag = 1;
constexpr uintptr_t kLowBits = 7;
constexpr unsigned kHighShift = 48;
constexpr uintptr_t kHighBits = uintptr_t{0xFF} << kHighShift;

// Number 0 stands for the root, which has no address of its own in a link.
constexpr uintptr_t kRootLink = 8;

}  // namespace

uint32_t NumberKind(const ItemKind& kind) noexcept {
  const uint32_t number = kindsNumbered.fetch_add(1, std::memory_order_relaxed);
  if (number >= kMaxKinds) std::abort();  // Only a library with a thousand structures could get here.
  numberedKinds[number].store(&kind, std::memory_order_release);
  return number;
}

void Releaser::OwnsText(char*& text) {
  if (visit_ == Visit::kFind) return;
  std::free(text);
  text = nullptr;
}

// What is zeroed while the item still holds a block below it might be what says where that block is.
void Releaser::Forget(void* member, size_t size) {
  if (visit_ != Visit::kFind && !holding_) std::memset(member, 0, size);
}

// Blocks that own nothing are freed at once. Of those that do, the first met is the one to go down to, and its owner is
// given the link up instead; those after it wait for later visits. On a visit again, the first one met is the link that
// the block just freed was given: every owned member before it was freed on an earlier visit.
void* Releaser::Own(const OwnedBlock& block, uint32_t* count, size_t /*spareItems*/) {
  if (!block.items) return nullptr;
  const bool ownsMore = block.kind->visitItems && block.count > 0;
  if (visit_ == Visit::kFind) {
    if (ownsMore && !holding_) {
      holding_ = true;
      belowCount_ = count;
    }
    return block.items;
  }
  if (visit_ == Visit::kAgain && ownsMore && !linkMet_) {
    linkMet_ = true;
    const auto link = reinterpret_cast<uintptr_t>(block.items);
    up_ = link & ~kPlainFlag;
    plain_ = (link & kPlainFlag) != 0;
    return nullptr;
  }
  if (!ownsMore) {
    std::free(block.items);
    return nullptr;
  }
  if (holding_) {
    holdingMore_ = true;
    return block.items;
  }
  holding_ = true;
  below_ = block;
  belowCount_ = count;
  return reinterpret_cast<void*>(up_ | (plain_ ? kPlainFlag : 0));  // NOLINT(performance-no-int-to-ptr): a link.
}

void Releaser::VisitFirstItem(const Place& place, Visit visit) {
  visit_ = visit;
  holding_ = false;
  holdingMore_ = false;
  linkMet_ = false;
  place.kind->visitItems(*this, place.items, 1);
}

uintptr_t Releaser::Link(const Place& place) const noexcept {
  if (place.root) return kRootLink;
  const auto address = reinterpret_cast<uintptr_t>(place.items);
  if ((address & (kLowBits | kHighBits)) != 0) std::abort();  // No allocator of a 64-bit platform gives such blocks.
  const uint32_t number = place.kind->number();
  return address | ((number & 3) << 1) | (uintptr_t{number >> 2} << kHighShift);
}

Releaser::Place Releaser::Unlink(uintptr_t link) const noexcept {
  const auto number = static_cast<uint32_t>(((link & kLowBits) >> 1) | ((link & kHighBits) >> (kHighShift - 2)));
  if (number == 0) return root_;
  return {reinterpret_cast<std::byte*>(link & ~(kLowBits | kHighBits)),  // NOLINT(performance-no-int-to-ptr)
          numberedKinds[number].load(std::memory_order_acquire), false};
}

void Releaser::VisitRoot(const OwnedBlock& root) noexcept {
  if (!root.kind->visitItems) return;
  root_ = {static_cast<std::byte*>(root.items), root.kind, true};
  Place place = root_;
  up_ = kRootLink;
  // The count of the block being freed lives beside its link in the block above; null for a block held by a plain
  // pointer. The count of that block above is known too while nothing below has been gone down to.
  uint32_t* count = nullptr;
  bool countKnown = true;
  uint32_t* countAbove = nullptr;
  bool countAboveKnown = false;
  Visit visit = Visit::kFirst;
  for (;;) {
    plain_ = countKnown && !count;
    VisitFirstItem(place, visit);
    if (visit == Visit::kAgain && plain_) {
      count = nullptr;
      countKnown = true;
    }
    // A block whose one owned block left is held by a plain pointer is not needed to come back to: the block below
    // takes its place, as most chains do.
    const bool last = countKnown && (!count || *count == 1);
    if (holding_ && !holdingMore_ && last && !belowCount_ && !place.root) {
      std::free(place.items);
      place = {static_cast<std::byte*>(below_.items), below_.kind, false};
      count = nullptr;
      visit = Visit::kFirst;
      continue;
    }
    if (holding_) {
      up_ = Link(place);
      place = {static_cast<std::byte*>(below_.items), below_.kind, false};
      countAbove = count;
      countAboveKnown = countKnown;
      count = belowCount_;
      countKnown = true;
      visit = Visit::kFirst;
      continue;
    }
    if (place.root) return;
    if (!countKnown) {
      VisitFirstItem(Unlink(up_), Visit::kFind);
      count = belowCount_;
      countKnown = true;
    }
    const uint32_t left = count ? *count : 1;
    if (left > 1) {
      std::memcpy(place.items, place.items + (left - 1) * place.kind->size, place.kind->size);
      *count = left - 1;
      visit = Visit::kFirst;
      continue;
    }
    std::free(place.items);
    place = Unlink(up_);
    count = countAbove;
    countKnown = countAboveKnown;
    countAboveKnown = false;
    visit = Visit::kAgain;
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

void* Duplicator::Own(const OwnedBlock& block, uint32_t* /*count*/, size_t spareItems) {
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
void Duplicator::VisitRoot(const OwnedBlock& root) noexcept {
  if (root.kind->visitItems) root.kind->visitItems(*this, root.items, 1);
  while (pendingCount_ > 0) {
    const OwnedBlock next = pending_[--pendingCount_];  // Its slot is reused by what it holds.
    next.kind->visitItems(*this, next.items, next.count);
  }
}

}  // namespace zqxml
