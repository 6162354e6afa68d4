#include "xml/guard/name_set.h"

#include <sodium/crypto_shorthash.h>
#include <sys/random.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace zqxml {
namespace {

static_assert(crypto_shorthash_KEYBYTES == 16 && crypto_shorthash_BYTES == 8);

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
  std::array<unsigned char, crypto_shorthash_BYTES> hash{};
  crypto_shorthash(hash.data(), reinterpret_cast<const unsigned char*>(name.data()), name.size(), key_.data());
  std::memcpy(&key.hash, hash.data(), sizeof key.hash);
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
