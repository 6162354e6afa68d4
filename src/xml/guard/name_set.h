// The distinct names of a document, as the shape guard counts them.
#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include "xml/guard/packed_strings.h"
#include "xml/guard/words.h"

namespace zqxml {

// An open table of names, probed from the hash to the next free slot. Every byte of a name goes into SipHash under a
// random key for each process, so a document cannot choose names that share one slot. The slots hold only a hash and a
// number; the names are kept apart, in the order in which they came, and a name of up to sixteen bytes is held whole
// there, so that it is found without reading any stored text.
class NameSet {
 public:
  explicit NameSet(std::pmr::memory_resource* memory = std::pmr::get_default_resource());

  // Adds the name, which is not empty, and tells whether it was new.
  bool Insert(std::string_view name) {
    // Names mostly follow one another as they did before: the names that followed the last one are tried before the
    // name is hashed. Only a name that is in the table can be found so; a guess never places one.
    if (name.size() <= 16 && !names_.empty()) {  // Most names are found here, where the guard can inline it.
      const Name key = KeyOf(name);
      for (const uint32_t guess : names_[last_].next) {
        if (names_[guess].Matches(key)) return Found(guess);
      }
    }
    return Add(name);
  }

  size_t size() const { return names_.size(); }

  // The number of the name that Insert met last: the names are numbered from 0 in the order in which they were added.
  uint32_t LastId() const { return last_; }

  // The longest run of taken slots, which bounds the slots that one lookup can pass.
  size_t LongestRun() const;

 private:
  using Key = std::array<unsigned char, 16>;

  // A name's length with its first and last eight bytes: the whole of any name of up to sixteen bytes.
  struct Name {
    uint64_t first = 0;
    uint64_t last = 0;
    uint32_t size = 0;      // At most 2^32 - 1, which only a long name can reach.
    uint32_t longName = 0;  // The number of a long name in longNames_.
    // The names that followed this one the last few times, the latest first, or any names.
    std::array<uint32_t, 4> next{};

    bool Matches(const Name& other) const { return first == other.first && last == other.last && size == other.size; }
    bool IsWhole() const { return size <= 16; }
  };

  struct Slot {
    uint32_t hash = 0;   // The low bits of the name's hash, which place it when the table grows.
    uint32_t entry = 0;  // One more than the name's number, or 0 in a free slot.
  };

  static Name KeyOf(std::string_view name) {
    Name key;
    key.size = static_cast<uint32_t>(std::min<size_t>(name.size(), UINT32_MAX));
    key.first = name.size() >= 8 ? LoadWord(name.data()) : LoadShortWord(name.data(), name.size());
    if (name.size() > 8) key.last = LoadWord(name.data() + name.size() - 8);
    return key;
  }

  bool Found(uint32_t id) {
    last_ = id;
    return false;
  }
  bool Add(std::string_view name);
  bool Holds(const Name& held, const Name& key, std::string_view name) const;
  size_t Find(const Name& key, uint32_t hash, std::string_view name) const;
  void Grow();

  Key key_;
  std::pmr::vector<Slot> slots_;  // A power of two of them, never more than half taken, and at most 2^32.
  std::pmr::vector<Name> names_;  // By number.
  PackedStrings<char> longNames_;
  uint32_t last_ = 0;  // The name added or found last.
};

}  // namespace zqxml
