// Xerces and Xalan keep a document's names in hash tables of their own, under a hash without a key, so a document could
// choose names that all fall into one bucket and make every later use of them walk the bucket. These tables count
// where the parsers would put each name, and tell when a bucket holds far more than chance puts there.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "xml/name_set.h"
#include "xml/packed_strings.h"

namespace zqxml {

// The hash that both libraries take of a name's UTF-16 characters, before it is reduced to a bucket, one character at a
// time. Xalan's is one more than this.
inline uint64_t ParserHash(uint64_t hash, char16_t next) { return hash * 38 + (hash >> 24) + next; }
uint64_t ParserHash(std::u16string_view name);

// A table with a fixed number of buckets, or one that grows to 2n+1 buckets before it passes three quarters full.
class MirrorTable {
 public:
  enum class Growth {
    Fixed,
    Grows,  // In a table made for the document.
    Kept,   // In a table that an earlier document may have grown: it may have any size from the one that it needs.
  };

  enum class Owner { Xerces, Xalan };  // Whose hash places the names.

  MirrorTable(size_t buckets, Growth growth, Owner owner = Owner::Xerces);

  // False once the names cost the parser's lookups far more than chance would make them cost, at a size that its table
  // may have.
  bool Place(std::u16string_view name);

 private:
  // What a name in a chain shares with the one beside it that it shares more with, which is the most that it shares
  // with any.
  struct Member {
    uint32_t name;
    uint32_t shared;
  };

  // A bucket at one size. Once it holds two names they form a chain, in order.
  struct Bucket {
    uint32_t count = 0;
    uint32_t first = 0;  // The only name, and then where the chain begins.
    uint32_t room = 0;   // How many members the chain has room for where it lies.
    uint64_t weight = 0;
  };

  // The table at one of the sizes that it may have. Its chains lie in one store, so that it allocates a few times
  // however many buckets fill: a chain that outgrows its room moves to the end of the store with twice as much.
  struct Table {
    std::vector<Bucket> buckets;
    std::vector<Member> members;
    uint32_t fullest = 0;
    uint64_t walked = 0;    // What finding every name once walks: n(n + 1) / 2 for each bucket of n names.
    uint64_t heaviest = 0;  // The weight of the heaviest chain.
    uint64_t chained = 0;   // The names in chains, and what all chains weigh.
    uint64_t weight = 0;
  };

  void Count(Table& table, size_t size, uint32_t name);
  // Adds the name to the bucket's chain, which holds `members` names.
  void Weigh(Table& table, Bucket& bucket, uint32_t name, uint32_t members);
  bool Fits(const Table& table, size_t size) const;

  Growth growth_;
  uint64_t hashAdded_;  // One for Xalan's hash.
  std::vector<size_t> sizes_;
  std::vector<Table> tables_;      // Counted only at the sizes to check, from when a bucket could be too full.
  std::vector<uint64_t> hashes_;   // For a size that is counted later.
  PackedStrings<char16_t> names_;  // As far as what they share counts.
  size_t smallest_ = 0;            // The size that the table has when it was made for the document.
};

// Names as a tree of their characters, which tells in one walk down a new name what it shares with each name before it.
class SharedPrefixes {
 public:
  void Clear() { nodes_.clear(); }

  // Adds the name, and gives the characters that it shares with each name added before, summed over them, counting
  // at most `counted` characters of each.
  uint64_t Add(std::u16string_view name, size_t counted);

 private:
  struct Node {
    char16_t character = 0;
    uint32_t names = 0;    // How many names begin with the characters down to here.
    uint32_t child = 0;    // The first node below, or 0.
    uint32_t sibling = 0;  // The next node beside, or 0.
  };
  std::vector<Node> nodes_;  // The first is the root.
};

class ParserTables {
 public:
  ParserTables();

  // Each takes a name's characters and is false once the name overfills a bucket. A name that is new as an element:
  bool PlaceElement(std::u16string_view name);
  // A name of any kind that is new to the document:
  bool PlaceName(std::u16string_view name);
  // Every namespace name, and every attribute of a start tag that StartTag begins:
  bool PlaceNamespace(std::u16string_view uri);
  void StartTag();
  bool PlaceAttribute(std::u16string_view name);
  // The same for an attribute in ASCII that declares no prefix, with its hash.
  bool PlaceInTag(uint64_t hash, std::string_view name);

 private:
  // Whether the string is new for that use; `kind` keeps uses apart.
  bool IsNew(char kind, std::u16string_view text);
  bool PlacePooled(std::u16string_view domName, std::u16string_view name);

  MirrorTable elements_;        // The scanner's element declarations, by qualified name.
  MirrorTable uris_;            // The scanner's namespace names.
  MirrorTable prefixes_;        // The prefixes that namespace declarations bind.
  MirrorTable domPool_;         // Names, prefixes, local names and namespace names of a document tree.
  MirrorTable sourceTreePool_;  // The same, in the tree that Xalan migrates.
  NameSet seen_;
  std::string key_;
  // The attributes of the tag being read: where the scanner's check of them puts them, and what those after the first
  // few share with one another, which the DOM compares as it looks through the tag's attributes for each new one.
  std::array<uint8_t, 109> tagBuckets_{};
  std::vector<uint8_t> tagTouched_;
  size_t tagAttributes_ = 0;
  SharedPrefixes tagNames_;
  uint64_t tagShared_ = 0;
  std::u16string widened_;  // An attribute's ASCII name as characters, kept to spare an allocation for each.

  bool CountInTag(uint64_t hash);
  bool ShareInTag(std::u16string_view name);
};

// Xalan pools every attribute value and text of the tree that it migrates, in 997 buckets that never grow.
class PooledValues {
 public:
  PooledValues();

  // False once the value overfills a bucket.
  bool Place(std::u16string_view value);

 private:
  MirrorTable pool_;
  NameSet seen_;
};

}  // namespace zqxml
