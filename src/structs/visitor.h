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
// A caller's structure can nest a million levels deep, so neither visitor recurses on the structure: the releaser keeps
// its way back in the blocks that it is freeing, and the duplicator keeps a list of copies still to be filled.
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
  // A small number for the kind, above 0, for items that own something; the first call gives it.
  uint32_t (*number)() noexcept;
};

// Numbers the kind, once in the life of the process.
uint32_t NumberKind(const ItemKind& kind) noexcept;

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
    VisitRoot({&structure, 1, &kKindOf<T>});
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
    array = static_cast<Item*>(Own({array, count, &kKindOf<Item>}, &count, spare));
    if (!array) count = 0;
  }

  // A block of one structure, held by a plain pointer.
  template <class Item>
  void OwnsBlock(Item*& block) {
    block = static_cast<Item*>(Own({block, 1, &kKindOf<Item>}, nullptr, 0));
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
  OwnershipVisitor() = default;
  ~OwnershipVisitor() = default;

 private:
  template <class Item>
  static void VisitItems(OwnershipVisitor& visitor, void* items, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) visitor.Owns(static_cast<Item*>(items)[i]);
  }

  template <class Item>
  static uint32_t NumberOf() noexcept {
    static const uint32_t number = NumberKind(kKindOf<Item>);
    return number;
  }

  template <class Item>
  static constexpr ItemKind kKindOf = {sizeof(Item), kOwnsNothing<Item> ? nullptr : &VisitItems<Item>,
                                       kOwnsNothing<Item> ? nullptr : &NumberOf<Item>};

  // The root is the caller's structure, which is never freed itself.
  virtual void VisitRoot(const OwnedBlock& root) noexcept = 0;

  // Takes the block, which `count` counts unless it is held by a plain pointer, and returns what its owner then holds.
  // A copy gets `spareItems` zeroed items more.
  virtual void* Own(const OwnedBlock& block, uint32_t* count, size_t spareItems) = 0;

  virtual void Forget(void* member, size_t size) = 0;
};

// Frees all that a structure owns, in a fixed amount of stack and without memory, whatever its shape and the sizes of
// its blocks. It goes down through the first item of each block only, and the pointer that it went down by is given a
// link back up instead: to the block above, with that block's kind. So each note of the way back takes just the room of
// the pointer that it replaces. A block whose first item owns nothing more has its last item moved there, one fewer in
// its count, so no place within a block needs to be remembered; and a block whose one block left is held by a plain
// pointer is freed before it, since the way back need not pass through it.
class Releaser final : public OwnershipVisitor {
 public:
  // Provided, so that `Releaser()` leaves the members unset rather than zeroing them for every structure freed.
  Releaser() noexcept {}  // NOLINT(modernize-use-equals-default)

  void OwnsText(char*& text) override;
  void RefuseCopy(int32_t /*messageNumber*/) override {}

 private:
  // How a first item is visited: for the first time; again, when the block below it has been freed; or only to find
  // the count of that block below, changing nothing.
  enum class Visit : uint8_t { kFirst, kAgain, kFind };

  struct Place {
    std::byte* items;
    const ItemKind* kind;
    bool root;
  };

  void VisitRoot(const OwnedBlock& root) noexcept override;
  void* Own(const OwnedBlock& block, uint32_t* count, size_t spareItems) override;
  void Forget(void* member, size_t size) override;

  void VisitFirstItem(const Place& place, Visit visit);
  uintptr_t Link(const Place& place) const noexcept;
  Place Unlink(uintptr_t link) const noexcept;

  Place root_;
  Visit visit_;
  // The first item owns a block still to be freed: the one to go down to, and more after it.
  bool holding_;
  bool holdingMore_;
  // On a visit again: the pointer that leads back up has been met.
  bool linkMet_;
  OwnedBlock below_;
  uint32_t* belowCount_;
  // To the block above the one being freed.
  uintptr_t up_;
  // The block being freed is held by a plain pointer; the links given from its first item say so.
  bool plain_;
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
  void VisitRoot(const OwnedBlock& root) noexcept override;
  void* Own(const OwnedBlock& block, uint32_t* count, size_t spareItems) override;
  void Forget(void* /*member*/, size_t /*size*/) override {}

  void* Copy(const void* source, size_t size, size_t spareSize);
  bool List(const OwnedBlock& copy) noexcept;
  bool Grow() noexcept;

  // Blocks within blocks this deep are copied at once, as most structures are, in little stack.
  static constexpr uint32_t kMaxNesting = 32;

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
  visitor.OwnsBlock(block);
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
