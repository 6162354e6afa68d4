// Each structure states once what it owns, in an overload of VisitOwned. Freeing it and copying it are two visitors
// that run over that statement:
//
//   void VisitOwned(OwnershipVisitor& visitor, ZQMacroStruct& macro) {
//     visitor.Owns(macro.macroText);
//     visitor.OwnsArray(macro.numParameters, macro.parameters);
//   }
//
// Declaring such an overload in this namespace is all that a new structure needs for Release, Owned and CopyInto.
//
// A caller's structure can nest a million levels deep, so the visitors recurse only so far: below that, a block that is
// reached waits on a work list of the visitor's own until the block that holds it is done.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <type_traits>

namespace zqxml {

// Types without pointers say so here, so that a missing VisitOwned is a compile error rather than a leak.
template <class T>
inline constexpr bool kOwnsNothing = std::is_arithmetic_v<std::remove_all_extents_t<T>>;

class OwnershipVisitor {
 public:
  OwnershipVisitor(const OwnershipVisitor&) = delete;
  OwnershipVisitor& operator=(const OwnershipVisitor&) = delete;

  // Visits the structure and everything that it owns, however deep.
  template <class T>
  void VisitAll(T& structure) noexcept {
    Owns(structure);
    if (pendingCount_ > 0) VisitPending();
  }

  // Each member is a text, a pointer to one structure, a list or a structure held in place.
  template <class... Members>
  void Owns(Members&... members) {
    (VisitOwned(*this, members), ...);
  }

  // With a `spareUpTo`, a copy gets zeroed slots up to the next multiple of that number above its count.
  template <class Item>
  void OwnsArray(uint32_t& count, Item*& array, size_t spareUpTo = 0) {
    const size_t spare = spareUpTo ? spareUpTo - count % spareUpTo : 0;
    void* const block = Enter(array, count * sizeof(Item), spare * sizeof(Item));
    if constexpr (kOwnsNothing<Item>) {
      array = static_cast<Item*>(Leave(block));
    } else if (block && nesting_ < kMaxNesting) {
      ++nesting_;
      VisitItems<Item>(*this, block, count);
      --nesting_;
      array = static_cast<Item*>(Leave(block));
    } else {
      array = block ? static_cast<Item*>(Put({block, count, &VisitItems<Item>})) : nullptr;
    }
    if (!array) count = 0;
  }

  // The same for lists in which callers may leave any pointer beside a count of 0.
  template <class Item>
  void OwnsFlatArray(uint32_t& count, Item*& array, size_t spareUpTo = 0) {
    if (count == 0) array = nullptr;
    OwnsArray(count, array, spareUpTo);
  }

  // What freeing sets to zero although it is not owned: a union's selector, or a whole structure.
  template <class Member>
  void ZeroWhenFreed(Member& member) {
    Forget(&member, sizeof member);
  }

  virtual void OwnsText(char*& text) = 0;

  // The structure is one that cannot be copied, for the reason that this message number gives.
  virtual void RefuseCopy(int32_t messageNumber) = 0;

 protected:
  // A block whose items are still to be visited.
  struct Pending {
    void* items;
    uint32_t count;
    void (*visitItems)(OwnershipVisitor& visitor, void* items, uint32_t count);
  };

  OwnershipVisitor() = default;
  ~OwnershipVisitor() { std::free(pending_); }

  // Visits the items of the block, then leaves it.
  void Visit(Pending block) noexcept;

 private:
  template <class Item>
  static void VisitItems(OwnershipVisitor& visitor, void* items, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) visitor.Owns(static_cast<Item*>(items)[i]);
  }

  // Called before the contents of a block are visited; returns the block whose contents are to be visited.
  virtual void* Enter(void* block, size_t size, size_t spareSize) = 0;

  // Called after that; returns the pointer that the owner then holds.
  virtual void* Leave(void* block) = 0;

  // What the owner holds while the block waits on the work list.
  virtual void* Held(void* block) = 0;

  // For a block that the work list has no room for. Returns what the owner holds.
  virtual void* Unlisted(const Pending& block) = 0;

  virtual void Forget(void* member, size_t size) = 0;

  // Lists the block, and returns what its owner holds.
  void* Put(const Pending& block) noexcept;
  bool Grow() noexcept;
  void VisitPending() noexcept;

  // Blocks within blocks this deep are visited at once, as most structures are, in little stack.
  static constexpr uint32_t kMaxNesting = 32;
  uint32_t nesting_ = 0;

  // Deeper ones wait on the list, which only such structures need.
  Pending* pending_ = nullptr;
  size_t pendingCount_ = 0;
  size_t pendingCapacity_ = 0;
};

class Releaser final : public OwnershipVisitor {
 public:
  void OwnsText(char*& text) override;
  void RefuseCopy(int32_t /*messageNumber*/) override {}

 private:
  void* Enter(void* block, size_t /*size*/, size_t /*spareSize*/) override { return block; }
  void* Leave(void* block) override;
  void* Held(void* /*block*/) override { return nullptr; }
  // Freeing never fails: without room on the list, what is below the block is freed by recursion.
  void* Unlisted(const Pending& block) override;
  void Forget(void* member, size_t size) override;
};

// Turns a shallow copy into a deep one. After a failure it goes on, but only to drop the pointers that are still the
// source's, so that a Releaser can then free the rest.
class Duplicator final : public OwnershipVisitor {
 public:
  void OwnsText(char*& text) override;
  void RefuseCopy(int32_t messageNumber) override;

  // The message number of the first failure, or 0.
  int32_t Failure() const { return failure_; }

 private:
  void* Enter(void* block, size_t size, size_t spareSize) override;
  void* Leave(void* block) override { return block; }
  void* Held(void* block) override { return block; }
  void* Unlisted(const Pending& block) override;
  void Forget(void* /*member*/, size_t /*size*/) override {}

  int32_t failure_ = 0;
};

template <class T>
concept OwnsNothing = kOwnsNothing<T>;

template <class T>
concept Structure = std::is_class_v<T>;

// Has the members `count` and `items` and no others.
template <class T>
concept PlainList = sizeof(T) == 2 * sizeof(void*) && requires(T list) {
  list.items[list.count];
};

template <OwnsNothing T>
void VisitOwned(OwnershipVisitor& /*visitor*/, T& /*plain*/) {}

inline void VisitOwned(OwnershipVisitor& visitor, char*& text) { visitor.OwnsText(text); }

template <Structure T>
void VisitOwned(OwnershipVisitor& visitor, T*& block) {
  uint32_t one = 1;
  visitor.OwnsArray(one, block);
}

template <PlainList List>
void VisitOwned(OwnershipVisitor& visitor, List& list) {
  if constexpr (kOwnsNothing<std::remove_pointer_t<decltype(list.items)>>) {
    visitor.OwnsFlatArray(list.count, list.items);
  } else {
    visitor.OwnsArray(list.count, list.items);
  }
}

}  // namespace zqxml
