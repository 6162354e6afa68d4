// The distinct names of a document, as the shape guard counts them.
#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "xml/words.h"

namespace zqxml {

// Nearly every name has been seen before, so finding one must be cheap: an open table of keys, probed from the hash to
// the next free slot, finds a name of up to sixteen bytes without reading any stored text. The hash is keyed from a
// random seed for each process, so that a document cannot choose names that share one slot.
class NameSet {
 public:
  NameSet();

  // Adds the name, which is not empty, and tells whether it was new.
  bool Insert(std::string_view name) {
    if (name.size() <= 16 && !slots_.empty()) {  // Most names are found here, where the guard can inline it.
      const Slot key = KeyOf(name);
      const size_t mask = slots_.size() - 1;
      for (size_t at = Hash(key) & mask;; at = (at + 1) & mask) {
        if (slots_[at].Matches(key)) return false;
        if (slots_[at].size == 0) break;
      }
    }
    return Add(name);
  }

  size_t size() const { return count_; }

  // The longest run of taken slots, which bounds the slots that one lookup can pass.
  size_t LongestRun() const;

 private:
  using Seed = std::array<uint64_t, 4>;

  // A name's length with its first and last eight bytes: the whole of any name of up to sixteen bytes.
  struct Slot {
    uint64_t first = 0;
    uint64_t last = 0;
    uint32_t size = 0;      // Zero in a free slot; at most 2^32 - 1, which only a long name can reach.
    uint32_t longName = 0;  // Where the text of a long name lies.

    bool Matches(const Slot& other) const { return first == other.first && last == other.last && size == other.size; }
    bool IsWhole() const { return size <= 16; }
  };

  // The full product of two words, folded: every bit of either reaches the low bits, where the slot is taken from.
  static uint64_t Fold(uint64_t a, uint64_t b) {
    __extension__ using Wide = unsigned __int128;
    const Wide product = static_cast<Wide>(a) * b;
    return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
  }

  static Slot KeyOf(std::string_view name) {
    Slot key;
    key.size = static_cast<uint32_t>(std::min<size_t>(name.size(), UINT32_MAX));
    key.first = name.size() >= 8 ? LoadWord(name.data()) : Pack(name.data(), name.size());
    if (name.size() > 8) key.last = LoadWord(name.data() + name.size() - 8);
    return key;
  }

  // Fewer than eight bytes as LoadWord would give them, without reading past them: two loads that may overlap. Whole
  // loads, since copying fewer bytes than a word and then reading it as one stalls the processor.
  static uint64_t Pack(const char* bytes, size_t size) {
    if (size >= 4) return LoadHalfWord(bytes) | uint64_t{LoadHalfWord(bytes + size - 4)} << (8 * (size - 4));
    if (size == 0) return 0;
    const auto at = [bytes](size_t i) { return static_cast<uint64_t>(static_cast<uint8_t>(bytes[i])) << (8 * i); };
    return at(0) | at(size / 2) | at(size - 1);
  }

  uint64_t Hash(const Slot& key) const { return Fold(key.first ^ seed_[0], key.last ^ seed_[1] ^ key.size); }
  uint64_t Hash(const Slot& key, std::string_view name) const;
  bool Add(std::string_view name);
  Slot& Find(const Slot& key, uint64_t hash, std::string_view name);
  void Grow();

  Seed seed_;
  std::vector<Slot> slots_;  // A power of two of them, never more than half taken.
  std::vector<std::string> longNames_;
  size_t count_ = 0;
};

}  // namespace zqxml
