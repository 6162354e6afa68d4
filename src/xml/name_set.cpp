#include "xml/name_set.h"

#include <sys/random.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "xml/words.h"

namespace zqxml {
namespace {

// Fewer than eight bytes as LoadWord would give them, without reading past them: two loads that may overlap. Whole
// loads, since copying fewer bytes than a word and then reading it as one stalls the processor.
uint64_t Pack(const char* bytes, size_t size) {
  if (size >= 4) return LoadHalfWord(bytes) | uint64_t{LoadHalfWord(bytes + size - 4)} << (8 * (size - 4));
  if (size == 0) return 0;
  const auto at = [bytes](size_t i) { return static_cast<uint64_t>(static_cast<uint8_t>(bytes[i])) << (8 * i); };
  return at(0) | at(size / 2) | at(size - 1);
}

// The full product of two words, folded: every bit of either reaches the middle bits, where the slot is taken from.
__extension__ using Wide = unsigned __int128;

uint64_t Fold(uint64_t a, uint64_t b) {
  const Wide product = static_cast<Wide>(a) * b;
  return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
}

using Seed = std::array<uint64_t, 4>;

Seed RandomSeed() {
  Seed seed{};
  if (getrandom(seed.data(), sizeof seed, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof seed)) {
    // Only before the system has gathered entropy: a key that a document's author can still not know in advance.
    const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    seed = {now, reinterpret_cast<uintptr_t>(&seed), now * 0x9E3779B97F4A7C15U, ~now};
  }
  for (uint64_t& word : seed) word |= 1;  // A zero factor would lose the other.
  return seed;
}

const Seed& ProcessSeed() {
  static const Seed seed = RandomSeed();
  return seed;
}

}  // namespace

NameSet::Key NameSet::KeyOf(std::string_view name) {
  Key key;
  key.size = name.size();
  key.first = name.size() >= 8 ? LoadWord(name.data()) : Pack(name.data(), name.size());
  if (name.size() > 8) key.last = LoadWord(name.data() + name.size() - 8);
  return key;
}

uint64_t NameSet::Hash(const Key& key, std::string_view name) {
  const Seed& seed = ProcessSeed();
  uint64_t hash = Fold(key.first ^ seed[0], key.last ^ seed[1] ^ key.size);
  if (key.IsWhole()) return hash;
  // A long name is hashed whole, or names that differ only in the middle would share a slot.
  for (size_t at = 8; at + 16 <= name.size(); at += 16) {
    hash = Fold(LoadWord(name.data() + at) ^ seed[2], LoadWord(name.data() + at + 8) ^ hash);
  }
  return Fold(hash ^ seed[3], seed[0]);
}

bool NameSet::Insert(std::string_view name) {
  if (slots_.empty()) Grow();
  const Key key = KeyOf(name);
  const uint64_t hash = Hash(key, name);
  Slot* slot = &Find(key, hash, name);
  if (slot->key.size != 0) return false;
  if (2 * (count_ + 1) > slots_.size()) {
    Grow();
    slot = &Find(key, hash, name);
  }
  if (!key.IsWhole()) {
    slot->longName = longNames_.size();
    longNames_.emplace_back(name);
  }
  slot->key = key;
  ++count_;
  return true;
}

size_t NameSet::LongestRun() const {
  size_t longest = 0;
  size_t run = 0;
  // Twice round, for a run that wraps from the end to the start.
  for (size_t at = 0; at < 2 * slots_.size(); ++at) {
    run = slots_[at % slots_.size()].key.size == 0 ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return std::min(longest, slots_.size());
}

NameSet::Slot& NameSet::Find(const Key& key, uint64_t hash, std::string_view name) {
  const size_t mask = slots_.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    Slot& slot = slots_[at];
    if (slot.key.size == 0 || (slot.key == key && (key.IsWhole() || longNames_[slot.longName] == name))) return slot;
  }
}

void NameSet::Grow() {
  std::vector<Slot> slots(std::max<size_t>(256, 2 * slots_.size()));
  const size_t mask = slots.size() - 1;
  for (const Slot& slot : slots_) {
    if (slot.key.size == 0) continue;
    const std::string_view name = slot.key.IsWhole() ? std::string_view() : longNames_[slot.longName];
    size_t at = Hash(slot.key, name) & mask;
    while (slots[at].key.size != 0) at = (at + 1) & mask;
    slots[at] = slot;
  }
  slots_ = std::move(slots);
}

}  // namespace zqxml
