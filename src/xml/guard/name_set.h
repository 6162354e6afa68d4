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

#include "xml/guard/packed_strings.h"
#include "xml/guard/words.h"

namespace zqxml {

// An open table of names, probed from the hash to the next free slot. Every byte of a name goes into SipHash under a
// random key for each process, so a document cannot choose names that share one slot. A name of up to sixteen bytes
// is held whole in its slot, and is found without reading any stored text.
class NameSet {
 public:
  NameSet();

  // Adds the name, which is not empty, and tells whether it was new.
  bool Insert(std::string_view name) {
    // Names mostly follow one another as they did before: the names that followed the last one are tried before the
    // name is hashed. Only a name that is in the table can be found so; a guess never places one.
    if (name.size() <= 16 && !slots_.empty()) {  // Most names are found here, where the guard can inline it.
      const Slot key = KeyOf(name);
      for (const uint32_t guess : slots_[last_].next) {
        if (slots_[guess].Matches(key)) return Found(guess);
      }
    }
    return Add(name);
  }

  size_t size() const { return count_; }

  // The number of the name that Insert met last: the names are numbered from 0 in the order in which they were added.
  uint32_t LastId() const { return slots_[last_].id; }

  // The longest run of taken slots, which bounds the slots that one lookup can pass.
  size_t LongestRun() const;

 private:
  using Key = std::array<unsigned char, 16>;

  // A name's length with its first and last eight bytes: the whole of any name of up to sixteen bytes.
  struct Slot {
    uint64_t first = 0;
    uint64_t last = 0;
    uint32_t size = 0;      // Zero in a free slot; at most 2^32 - 1, which only a long name can reach.
    uint32_t longName = 0;  // The number of a long name in longNames_.
    uint32_t hash = 0;      // The low bits of the name's hash, which place it when the table grows.
    uint32_t id = 0;
    // The slots of the names that followed this one the last few times, the latest first, or any slots.
    std::array<uint32_t, 4> next{};

    bool Matches(const Slot& other) const { return first == other.first && last == other.last && size == other.size; }
    bool IsWhole() const { return size <= 16; }
  };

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

  bool Found(uint32_t at) {
    last_ = at;
    return false;
  }
  bool Add(std::string_view name);
  bool Holds(const Slot& slot, const Slot& key, std::string_view name) const;
  size_t Find(const Slot& key, std::string_view name) const;
  void Grow();

  Key key_;
  std::vector<Slot> slots_;  // A power of two of them, never more than half taken, and at most 2^32.
  PackedStrings<char> longNames_;
  size_t count_ = 0;
  uint32_t last_ = 0;  // The slot of the name added or found last.
};

}  // namespace zqxml
