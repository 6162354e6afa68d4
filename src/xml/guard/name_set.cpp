#include "xml/guard/name_set.h"

#include <sys/random.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>

namespace zqxml {
namespace {

// SipHash-1-3, the keyed hash that hash tables of untrusted keys commonly take: inlined, it costs a short name a small
// part of what a call into a library costs it.
class SipHash {
 public:
  explicit SipHash(const std::array<unsigned char, 16>& key) {
    uint64_t k0 = 0;
    uint64_t k1 = 0;
    std::memcpy(&k0, key.data(), 8);
    std::memcpy(&k1, key.data() + 8, 8);
    v_ = {k0 ^ 0x736f6d6570736575U, k1 ^ 0x646f72616e646f6dU, k0 ^ 0x6c7967656e657261U, k1 ^ 0x7465646279746573U};
  }

  // A name of up to sixteen bytes as its two words and its length, which tell it apart from every other such name: a
  // fixed number of rounds, whatever its length.
  uint64_t OfWords(uint64_t first, uint64_t last, uint32_t size) {
    Absorb(first);
    Absorb(last);
    Absorb(uint64_t{size} << 56);
    return Finish();
  }

  uint64_t Of(std::string_view bytes) {
    size_t at = 0;
    for (; bytes.size() - at >= 8; at += 8) {
      uint64_t word = 0;
      std::memcpy(&word, bytes.data() + at, 8);
      Absorb(word);
    }
    Absorb(static_cast<uint64_t>(bytes.size()) << 56 | LoadShortWord(bytes.data() + at, bytes.size() - at));
    return Finish();
  }

 private:
  uint64_t Finish() {
    v_[2] ^= 0xFF;
    for (int i = 0; i < 3; ++i) Round();
    return v_[0] ^ v_[1] ^ v_[2] ^ v_[3];
  }

  void Absorb(uint64_t word) {
    v_[3] ^= word;
    Round();
    v_[0] ^= word;
  }

  void Round() {
    auto& [v0, v1, v2, v3] = v_;
    v0 += v1;
    v1 = std::rotl(v1, 13) ^ v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16) ^ v2;
    v0 += v3;
    v3 = std::rotl(v3, 21) ^ v0;
    v2 += v1;
    v1 = std::rotl(v1, 17) ^ v2;
    v2 = std::rotl(v2, 32);
  }

  std::array<uint64_t, 4> v_;
};

std::array<unsigned char, 16> RandomKey() {
  std::array<unsigned char, 16> key{};
  if (getrandom(key.data(), key.size(), GRND_NONBLOCK) != static_cast<ssize_t>(key.size())) {
    // Only before the system has gathered entropy: a key that a document's author can still not know in advance.
    const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const uint64_t words[2] = {now, reinterpret_cast<uintptr_t>(&key) ^ (now * 0x9E3779B97F4A7C15U)};
    std::memcpy(key.data(), words, key.size());
  }
  return key;
}

}  // namespace

NameSet::NameSet(std::pmr::memory_resource* memory) : slots_(memory), names_(memory), longNames_(memory) {
  static const Key key = RandomKey();
  key_ = key;
}

bool NameSet::Add(std::string_view name) {
  if (slots_.empty()) Grow();
  Name key = KeyOf(name);
  if (!key.IsWhole() && !names_.empty()) {  // Insert has tried the guesses for a short name.
    for (const uint32_t guess : names_[last_].next) {
      if (Holds(names_[guess], key, name)) return Found(guess);
    }
  }
  SipHash hasher(key_);
  const auto hash =
      static_cast<uint32_t>(key.IsWhole() ? hasher.OfWords(key.first, key.last, key.size) : hasher.Of(name));
  size_t at = Find(key, hash, name);
  const bool isNew = slots_[at].entry == 0;
  if (isNew) {
    if (2 * (names_.size() + 1) > slots_.size()) {
      Grow();
      at = Find(key, hash, name);
    }
    if (!key.IsWhole()) key.longName = longNames_.Add(name);
    // Room for the names of a small document, taken as the first comes.
    if (names_.empty()) names_.reserve(64);
    names_.push_back(key);
    slots_[at] = {hash, static_cast<uint32_t>(names_.size())};
  }
  const uint32_t id = slots_[at].entry - 1;
  std::array<uint32_t, 4>& guesses = names_[last_].next;
  std::copy_backward(guesses.begin(), guesses.end() - 1, guesses.end());
  guesses.front() = id;
  last_ = id;
  return isNew;
}

bool NameSet::Holds(const Name& held, const Name& key, std::string_view name) const {
  return held.Matches(key) && (key.IsWhole() || longNames_[held.longName] == name);
}

size_t NameSet::LongestRun() const {
  size_t longest = 0;
  size_t run = 0;
  // Twice round, for a run that wraps from the end to the start.
  for (size_t at = 0; at < 2 * slots_.size(); ++at) {
    run = slots_[at % slots_.size()].entry == 0 ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return std::min(longest, slots_.size());
}

size_t NameSet::Find(const Name& key, uint32_t hash, std::string_view name) const {
  const size_t mask = slots_.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.entry == 0 || (slot.hash == hash && Holds(names_[slot.entry - 1], key, name))) return at;
  }
}

void NameSet::Grow() {
  std::pmr::vector<Slot> slots(std::max<size_t>(128, 2 * slots_.size()), slots_.get_allocator());
  const size_t mask = slots.size() - 1;
  for (const Slot& slot : slots_) {
    if (slot.entry == 0) continue;
    size_t at = slot.hash & mask;
    while (slots[at].entry != 0) at = (at + 1) & mask;
    slots[at] = slot;
  }
  slots_ = std::move(slots);
}

}  // namespace zqxml
