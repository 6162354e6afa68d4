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

  uint64_t Of(std::string_view bytes) {
    size_t at = 0;
    for (; bytes.size() - at >= 8; at += 8) {
      uint64_t word = 0;
      std::memcpy(&word, bytes.data() + at, 8);
      Absorb(word);
    }
    uint64_t last = static_cast<uint64_t>(bytes.size()) << 56;
    for (size_t i = 0; at + i < bytes.size(); ++i) last |= uint64_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
    Absorb(last);
    v_[2] ^= 0xFF;
    for (int i = 0; i < 3; ++i) Round();
    return v_[0] ^ v_[1] ^ v_[2] ^ v_[3];
  }

 private:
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

NameSet::NameSet() {
  static const Key key = RandomKey();
  key_ = key;
}

bool NameSet::Add(std::string_view name) {
  if (slots_.empty()) Grow();
  Slot key = KeyOf(name);
  if (!key.IsWhole()) {  // Insert has tried the guesses for a short name.
    for (const uint32_t guess : slots_[last_].next) {
      if (Holds(slots_[guess], key, name)) return Found(guess);
    }
  }
  key.hash = static_cast<uint32_t>(SipHash(key_).Of(name));
  size_t at = Find(key, name);
  const bool isNew = slots_[at].size == 0;
  if (isNew) {
    if (2 * (count_ + 1) > slots_.size()) {
      Grow();  // Which forgets the guesses.
      at = Find(key, name);
    }
    if (!key.IsWhole()) {
      key.longName = longNames_.Add(name);
    }
    key.id = static_cast<uint32_t>(count_);
    slots_[at] = key;
    ++count_;
  }
  std::array<uint32_t, 4>& guesses = slots_[last_].next;
  std::copy_backward(guesses.begin(), guesses.end() - 1, guesses.end());
  guesses.front() = static_cast<uint32_t>(at);
  last_ = static_cast<uint32_t>(at);
  return isNew;
}

bool NameSet::Holds(const Slot& slot, const Slot& key, std::string_view name) const {
  return slot.Matches(key) && (key.IsWhole() || longNames_[slot.longName] == name);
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

size_t NameSet::Find(const Slot& key, std::string_view name) const {
  const size_t mask = slots_.size() - 1;
  for (size_t at = key.hash & mask;; at = (at + 1) & mask) {
    if (slots_[at].size == 0 || Holds(slots_[at], key, name)) return at;
  }
}

void NameSet::Grow() {
  std::vector<Slot> slots(std::max<size_t>(128, 2 * slots_.size()));
  const size_t mask = slots.size() - 1;
  for (const Slot& slot : slots_) {
    if (slot.size == 0) continue;
    size_t at = slot.hash & mask;
    while (slots[at].size != 0) at = (at + 1) & mask;
    slots[at] = slot;
    slots[at].next = {};  // The slots have moved: the guesses begin again.
  }
  slots_ = std::move(slots);
  last_ = 0;
}

}  // namespace zqxml
