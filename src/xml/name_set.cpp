#include "xml/name_set.h"

#include <sys/random.h>

#include <algorithm>
#include <array>
#include <chrono>

namespace zqxml {
namespace {

std::array<uint64_t, 4> RandomSeed() {
  std::array<uint64_t, 4> seed{};
  if (getrandom(seed.data(), sizeof seed, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof seed)) {
    // Only before the system has gathered entropy: a key that a document's author can still not know in advance.
    const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    seed = {now, reinterpret_cast<uintptr_t>(&seed), now * 0x9E3779B97F4A7C15U, ~now};
  }
  for (uint64_t& word : seed) word |= 1;  // A zero factor would lose the other.
  return seed;
}

}  // namespace

NameSet::NameSet() {
  static const Seed seed = RandomSeed();
  seed_ = seed;
}

uint64_t NameSet::Hash(const Slot& key, std::string_view name) const {
  uint64_t hash = Hash(key);
  if (key.IsWhole()) return hash;
  // A long name is hashed whole, or names that differ only in the middle would share a slot.
  for (size_t at = 8; at + 16 <= name.size(); at += 16) {
    hash = Fold(LoadWord(name.data() + at) ^ seed_[2], LoadWord(name.data() + at + 8) ^ hash);
  }
  return Fold(hash ^ seed_[3], seed_[0]);
}

bool NameSet::Add(std::string_view name) {
  if (slots_.empty()) Grow();
  Slot key = KeyOf(name);
  const uint64_t hash = Hash(key, name);
  Slot* slot = &Find(key, hash, name);
  if (slot->size != 0) return false;
  if (2 * (count_ + 1) > slots_.size()) {
    Grow();
    slot = &Find(key, hash, name);
  }
  if (!key.IsWhole()) {
    key.longName = static_cast<uint32_t>(longNames_.size());
    longNames_.emplace_back(name);
  }
  *slot = key;
  ++count_;
  return true;
}

size_t NameSet::LongestRun() const {
  size_t longest = 0;
  size_t run = 0;
  // Twice round, for a run that wraps from the end to the start.
  for (size_t at = 0; at < 2 * slots_.size(); ++at) {
    run = slots_[at % slots_.size()].size == 0 ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return std::min(longest, slots_.size());
}

NameSet::Slot& NameSet::Find(const Slot& key, uint64_t hash, std::string_view name) {
  const size_t mask = slots_.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    Slot& slot = slots_[at];
    if (slot.size == 0 || (slot.Matches(key) && (key.IsWhole() || longNames_[slot.longName] == name))) return slot;
  }
}

void NameSet::Grow() {
  std::vector<Slot> slots(std::max<size_t>(256, 2 * slots_.size()));
  const size_t mask = slots.size() - 1;
  for (const Slot& slot : slots_) {
    if (slot.size == 0) continue;
    const std::string_view name = slot.IsWhole() ? std::string_view() : longNames_[slot.longName];
    size_t at = Hash(slot, name) & mask;
    while (slots[at].size != 0) at = (at + 1) & mask;
    slots[at] = slot;
  }
  slots_ = std::move(slots);
}

}  // namespace zqxml
