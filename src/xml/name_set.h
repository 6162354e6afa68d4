// The distinct names of a document, as the shape guard counts them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zqxml {

// Nearly every name has been seen before, so finding one must be cheap: an open table of keys, probed from the hash to
// the next free slot, finds a name of up to sixteen bytes without reading any stored text. The hash is keyed from a
// random seed for each process, so that a document cannot choose names that share one slot.
class NameSet {
 public:
  // Adds the name, which is not empty, and tells whether it was new.
  bool Insert(std::string_view name);

  size_t size() const { return count_; }

  // The longest run of taken slots, which bounds the slots that one lookup can pass.
  size_t LongestRun() const;

 private:
  // A name's length with its first and last eight bytes: the whole of any name of up to sixteen bytes, which most are.
  struct Key {
    uint64_t first = 0;
    uint64_t last = 0;
    size_t size = 0;  // Zero in a free slot.

    bool operator==(const Key&) const = default;
    bool IsWhole() const { return size <= 16; }
  };

  struct Slot {
    Key key;
    size_t longName = 0;  // Where the text of a name that its key does not hold lies.
  };

  static Key KeyOf(std::string_view name);
  static uint64_t Hash(const Key& key, std::string_view name);
  Slot& Find(const Key& key, uint64_t hash, std::string_view name);
  void Grow();

  std::vector<Slot> slots_;  // A power of two of them, never more than half taken.
  std::vector<std::string> longNames_;
  size_t count_ = 0;
};

}  // namespace zqxml
