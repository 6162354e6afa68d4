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
// A caller's structure can nest a million levels deep, so the visitors recurse only so far; each has its own way of
// keeping the deeper blocks until it reaches them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace zqxml {

// Types without pointers say so here, so that a missing VisitOwned is a compile error rather than a leak.
template <class T>
inline constexpr bool kOwnsNothing = std::is_arithmetic_v<std::remove_all_extents_t<T>>;

class OwnershipVisitor;

// What the visitors need to know of the items of a block.
struct ItemKind {
  size_t size;
  // Null for items that own nothing.
  void (*visitItems)(OwnershipVisitor& visitor, void* items, uint32_t count);
};

// A block of items, as its owner holds it.
struct OwnedBlock {
  void* items;
  uint32_t count;
  const ItemKind* kind;

  size_t Size() const { return count * kind->size; }
};

class OwnershipVisitor {
 public:
  OwnershipVisitor(const OwnershipVisitor&) = delete;
  OwnershipVisitor& operator=(const OwnershipVisitor&) = delete;

  // Visits the structure and everything that it owns, however deep.
  template <class T>
  void VisitAll(T& structure) noexcept {
    VisitRoot(&structure, [](OwnershipVisitor& visitor, void* root) { visitor.Owns(*static_cast<T*>(root)); });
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
    array = static_cast<Item*>(Own({array, count, &kKindOf<Item>}, spare));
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
  using VisitRootFunction = void (*)(OwnershipVisitor& visitor, void* root);

  OwnershipVisitor() = default;
  ~OwnershipVisitor() = default;

  // Blocks within blocks this deep are visited at once, as most structures are, in little stack.
  static constexpr uint32_t kMaxNesting = 32;

 private:
  template <class Item>
  static void VisitItems(OwnershipVisitor& visitor, void* items, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) visitor.Owns(static_cast<Item*>(items)[i]);
  }

  template <class Item>
  static constexpr ItemKind kKindOf = {sizeof(Item), kOwnsNothing<Item> ? nullptr : &VisitItems<Item>};

  virtual void VisitRoot(void* root, VisitRootFunction visit) noexcept = 0;

  // Visits the block with its items and returns what its owner then holds. A copy gets `spareItems` zeroed items more.
  virtual void* Own(const OwnedBlock& block, size_t spareItems) = 0;

  virtual void Forget(void* member, size_t size) = 0;
};

// Frees all that a structure owns, and needs no memory for it at any depth: a block that waits to be freed is noted in
// a block that is done with.
class Releaser final : public OwnershipVisitor {
 public:
  // Provided, so that `Releaser()` leaves the records unset rather than zeroing them for every structure freed.
  Releaser() noexcept {}  // NOLINT(modernize-use-equals-default)

  void OwnsText(char*& text) override;
  void RefuseCopy(int32_t /*messageNumber*/) override {}

 private:
  // The blocks that a block being visited keeps, as their owners still hold them.
  struct Frame {
    size_t firstRecord;
    uint32_t kept = 0;
    bool unrecorded = false;
  };

  void VisitRoot(void* root, VisitRootFunction visit) noexcept override;
  void* Own(const OwnedBlock& block, size_t spareItems) override;
  void Forget(void* member, size_t size) override;

  template <class Visit>
  void Pass(Visit visit);
  void* Keep(const OwnedBlock& block);
  bool Spill(const OwnedBlock& done, const OwnedBlock& waiting);
  OwnedBlock Unspill();

  uint32_t nesting_ = 0;
  bool unbounded_ = false;
  Frame* frame_ = nullptr;

  // The blocks kept by the blocks being visited, innermost last.
  static constexpr size_t kMaxRecords = 64;
  OwnedBlock records_[kMaxRecords];
  size_t recordCount_ = 0;

  // The newest note of a waiting block, written over a block that is done with; each links to the one before.
  void* spilled_ = nullptr;
};

// Turns a shallow copy into a deep one. After a failure it goes on, but only to drop the pointers that are still the
// source's, so that a Releaser can then free the rest.
class Duplicator final : public OwnershipVisitor {
 public:
  Duplicator() = default;
  Duplicator(const Duplicator&) = delete;
  Duplicator& operator=(const Duplicator&) = delete;
  ~Duplicator();

  void OwnsText(char*& text) override;
  void RefuseCopy(int32_t messageNumber) override;

  // The message number of the first failure, or 0.
  int32_t Failure() const { return failure_; }

 private:
  void VisitRoot(void* root, VisitRootFunction visit) noexcept override;
  void* Own(const OwnedBlock& block, size_t spareItems) override;
  void Forget(void* /*member*/, size_t /*size*/) override {}

  void* Copy(const void* source, size_t size, size_t spareSize);
  bool List(const OwnedBlock& copy) noexcept;
  bool Grow() noexcept;

  uint32_t nesting_ = 0;
  int32_t failure_ = 0;

  // Copies whose items are still to be copied, which only the deepest structures need.
  OwnedBlock* pending_ = nullptr;
  size_t pendingCount_ = 0;
  size_t pendingCapacity_ = 0;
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
