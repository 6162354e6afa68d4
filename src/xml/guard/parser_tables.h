// Xerces and Xalan keep a document's names in hash tables of their own, under a hash without a key, so a document could
// choose names that fall into a few buckets and make its lookups walk them. These tables follow each lookup as the
// parser makes it, in the chain order that the parser keeps, and add up what it walks: the names passed before the one
// found and the characters compared while passing them. A document whose lookups walk far more than chance makes as
// many lookups walk, beyond an allowance for the length of the names looked up, is refused.
//
// They mirror Xerces 3.2 and 3.3 and Xalan 1.12: the tables' sizes, their growth, where a new name goes in a chain and
// how names are compared. A new version of either library is to be checked against this file again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include "xml/guard/name_set.h"
#include "xml/guard/packed_strings.h"

namespace zqxml {

// The hash that both libraries take of a name's UTF-16 characters, before it is reduced to a bucket, one character at a
// time. Xalan's is one more than this.
inline uint64_t ParserHash(uint64_t hash, char16_t next) { return hash * 38 + (hash >> 24) + next; }
uint64_t ParserHash(std::u16string_view name);

// What lookups have walked, against what they may walk.
class WalkAccount {
 public:
  // What a lookup of a name of `length` characters may walk, in a table of `names` in `buckets`, for a reader that
  // spends `perLookup` on each lookup and `perCharacter` on each character of the name anyway.
  static uint64_t Allowed(size_t length, uint64_t names, uint64_t buckets, uint64_t perCharacter,
                          uint64_t perLookup = kPerLookup);

  static constexpr uint64_t kPerLookup = 768;

  // A lookup that walked `walked`. False once the document's lookups have walked too far.
  bool Charge(uint64_t walked, uint64_t allowed);

 private:
  int64_t excess_ = 0;
};

// Strings as trees of their characters, which tell in one walk down a new string what it shares with each string
// before it, without comparing the two again. A run of characters that no string leaves before its end is one node,
// which points into the strings that the caller keeps, so that a tree has at most two nodes for each string and one
// for each key.
class SharedPrefixes {
 public:
  explicit SharedPrefixes(std::pmr::memory_resource* memory = std::pmr::get_default_resource()) : nodes_(memory) {}

  void Clear() { nodes_.clear(); }

  // A new tree, without strings.
  uint32_t Plant();
  // How many strings have been added to the tree.
  uint32_t Count(uint32_t tree) const { return nodes_[tree].count; }

  // What a new string shares with the strings added to its tree before under the same key: how many they are, and the
  // characters that each has in common with the new one from the start, summed.
  struct Shared {
    uint64_t strings = 0;
    uint64_t characters = 0;
  };
  // Adds strings[string], which is to stay as it is while the tree lasts.
  Shared Add(uint32_t tree, uint64_t key, const PackedStrings<char16_t>& strings, uint32_t string);

 private:
  struct Node {
    uint64_t key;    // Below a tree, the key of its strings; further down, the first character of the way in.
    uint64_t depth;  // The characters above, down to here: the way in is those of `string` after its parent's depth.
    uint32_t string;
    uint32_t count;        // The strings that begin with the characters down to here.
    uint32_t child = 0;    // The first node below, or 0.
    uint32_t sibling = 0;  // The next node beside, or 0.
  };

  // The node below `parent` whose key is `key`, or 0.
  uint32_t Below(uint32_t parent, uint64_t key) const;
  uint32_t AddBelow(uint32_t parent, Node node);
  // Ends the way into `node` after `depth` characters, with a new node below for the rest.
  void Split(uint32_t node, uint64_t depth, const PackedStrings<char16_t>& strings);

  std::pmr::vector<Node> nodes_;  // The first stands for none.
};

// One of the parsers' tables: a fixed number of buckets, or one that grows to 2n+1 buckets before it passes three
// quarters full. Each name placed gets the next number, from 0.
class MirrorTable {
 public:
  // Every table that grows is made for its document: a reader with namespaces is made for each document, and the one
  // without them gets a new scanner after any document that could have grown its table of elements.
  enum class Growth { Fixed, Grows };

  // Whose table: Xerces's scanner puts a new name at the head of its chain and compares characters; Xerces's DOM puts
  // it at the end and compares lengths first; Xalan puts it at the end, under its own hash.
  enum class Kind { Scanner, Dom, Xalan };

  // Lookups are put off while they cannot matter (see isFollowing_); with `putsOff` false, each is followed as it
  // comes.
  MirrorTable(size_t buckets, Growth growth, Kind kind, std::pmr::memory_resource* memory, bool putsOff = true);

  // The lookup that finds a new name absent and then adds it. False once lookups walk too far.
  bool Place(std::u16string_view name);
  // A later lookup of a name placed.
  bool Use(uint32_t name);
  uint32_t size() const { return static_cast<uint32_t>(names_.size()); }
  std::u16string_view operator[](uint32_t name) const { return names_[name]; }

 private:
  static constexpr uint32_t kNone = UINT32_MAX;
  static constexpr uint64_t kStale = UINT64_MAX;   // Not known since the chains were last rebuilt.
  static constexpr uint32_t kPlaced = UINT32_MAX;  // A lookup put off that placed the next name.

  bool Defers(size_t length);
  void CatchUp();
  bool FollowPlace();
  bool FollowUse(uint32_t name);
  uint32_t Followed() const { return static_cast<uint32_t>(hashes_.size()); }
  uint64_t Passing(uint32_t sought, uint32_t passed) const;
  uint64_t PerCharacter() const;
  bool Add(uint32_t name);
  uint64_t AddToChain(uint32_t name);
  uint64_t AddToTree(uint32_t name);
  void Grow();
  uint64_t CostOf(uint32_t name);
  void Build();

  Growth growth_;
  Kind kind_;
  size_t buckets_;
  // Lookups are put off, in order, while all of them together cannot walk as far as a document may walk beyond its
  // allowance, so that most documents never follow them; they are followed, as the parser made them, once they could.
  bool isFollowing_ = false;
  uint64_t mostWalked_ = 0;         // What the lookups put off could walk at most.
  std::pmr::vector<uint32_t> put_;  // Their names for uses, kPlaced for new names.
  bool isBuilt_ = false;            // Once the table holds enough names to walk far.
  // The scanner's chains, which are walked; a tree's and Xalan's, to whose end a name only ever comes, as trees of the
  // names' characters.
  std::pmr::vector<uint32_t> heads_;  // For each bucket: its chain's first name, or its tree.
  std::pmr::vector<uint32_t> next_;   // For each name in a chain.
  SharedPrefixes chains_;
  std::pmr::vector<uint64_t> cost_;  // For each name: what finding it walks.
  WalkAccount account_;
  std::pmr::vector<uint64_t> hashes_;  // For each name followed.
  PackedStrings<char16_t> names_;      // Every name placed.
};

// The reader of a document, which decides the tables that the parser keeps of the document's names.
enum class NameReader : uint8_t {
  Sax,                // The scanner alone: its table of elements, and its check of each tag's attributes.
  MigrationSource,    // With namespaces, into the tree that Xalan migrates, which pools the names.
  Dom,                // A document tree, which pools the names.
  DomWithNamespaces,  // The same with namespaces.
};

// The tables of one document. Its distinct names are numbered from 0 in the order in which PlaceName meets them, and
// its element names in the order in which PlaceElement meets them.
class ParserTables {
 public:
  // The tables are made in `memory`, which must outlive them.
  ParserTables(NameReader reader, std::pmr::memory_resource* memory);

  // Each is false once the lookups that the parser makes for the document's names walk too far.
  // A name new to the document, of any kind:
  bool PlaceName(std::u16string_view name);
  // A later use of a name as an attribute, a processing instruction or a namespace:
  bool UseName(uint32_t name);
  // A name that is new as an element, and a later start tag of an element:
  bool PlaceElement(uint32_t name, std::u16string_view characters);
  bool UseElement(uint32_t element);
  // Every namespace name, and every attribute of a start tag that StartTag begins:
  bool PlaceNamespace(std::u16string_view value);
  void StartTag();
  bool PlaceAttribute(std::u16string_view name);
  // The end of the start tag, `empty` for one that ends the element too, and an end tag. At the end of a start tag the
  // scanner checks the tag's attributes against each other, and with namespaces binds the tag's declarations, finds
  // the namespace of the element and of each prefixed attribute among those in scope, and the tree compares each
  // attribute with those before it. What stops the document, or nothing.
  std::string_view EndStartTag(bool empty);
  void EndElement();

  bool HasNamespaces() const {
    return reader_ == NameReader::MigrationSource || reader_ == NameReader::DomWithNamespaces;
  }
  // Before PlaceAttribute: the scanner's check of the new attribute against every one before it in its tag, which is
  // allowed in proportion to the length of the name. False once a document's tags have too many attributes for the
  // length of their names.
  bool ScanTag(size_t length);

 private:
  // Where a name lies in the pools of the trees: the whole name, and for a qualified one its prefix and local name.
  struct Pooled {
    std::array<uint32_t, 3> entries{kNone, kNone, kNone};
  };
  static constexpr uint32_t kNone = UINT32_MAX;

  // The string's number for that use, with its entry in seenEntries_ (kNone until it is placed); `kind` keeps uses
  // apart.
  uint32_t Seen(char kind, std::u16string_view text);
  // The parser's lookup of a string seen in one of its tables: the first places it there, later ones use it.
  bool LookUp(MirrorTable& table, uint32_t seen, std::u16string_view placed);
  bool Pool(std::u16string_view domName, std::u16string_view name, uint32_t& entry);
  void CheckInTag();
  void CheckAttribute(uint32_t added);
  bool CompareInTag();
  // A declaration in scope, in the order of the scanner's stack of them.
  struct Binding {
    uint32_t prefix;    // Among the strings seen.
    uint32_t uri;       // Its entry in uris_, or kNone for no namespace.
    uint32_t pooled;    // The namespace name's entry in the tree's pool, which pools it again for each use.
    uint32_t shadowed;  // What boundAt_ held for the prefix before.
  };
  // The scanner's search of the declarations in scope for a prefix, from the latest: it passes every declaration after
  // the one that binds the prefix, and hashes and compares the namespace name that it finds as the tree pools it.
  bool LookUpNamespace(uint32_t prefix, size_t length);
  bool PoolKnownNamespace(std::u16string_view name);
  std::u16string_view AsRead(std::u16string_view value);
  // The entry in uris_ of the namespace that the prefix is bound to, or kNone.
  uint32_t NamespaceOf(uint32_t prefix) const;
  // With namespaces, the scanner finds the prefix of each qualified element and attribute, and the one that each
  // namespace declaration binds, in its pool of prefixes. The prefix's number among the strings seen, or kNone for a
  // name without one.
  uint32_t PrefixOf(std::u16string_view name);
  bool DeclarePrefix(std::u16string_view prefix);
  bool UsePrefix(uint32_t prefix);

  NameReader reader_;
  MirrorTable elements_;  // The scanner's element declarations, by qualified name.
  MirrorTable uris_;      // With namespaces: the scanner's namespace names,
  MirrorTable prefixes_;  // and the prefixes that namespace declarations bind.
  MirrorTable treePool_;  // The names of a tree, and with namespaces their prefixes and local names.
  // With namespaces only: the names, their prefixes and local names, the namespace names and the declared prefixes,
  // each kind apart, which the counter's set of whole names cannot tell apart.
  NameSet seen_;
  std::string key_;
  std::pmr::vector<uint32_t> seenEntries_;   // For each string seen_ holds, its number in its table.
  std::pmr::vector<Pooled> pooled_;          // For each name.
  std::pmr::vector<uint32_t> elementNames_;  // For each element, its name.
  struct ElementPrefix {
    uint32_t pooled;  // PrefixOf its name.
    uint32_t
        scoped;  // The prefix that the scanner looks for in scope, the empty one if none, or kNone if it needs not.
    uint32_t length;  // Of its name.
  };
  std::pmr::vector<ElementPrefix> elementPrefixes_;  // With namespaces, for each element.
  uint32_t noPrefix_ = kNone;                        // The empty prefix, among the strings seen.

  // With namespaces: the declarations in scope, the open elements, and for each string seen, one more than the
  // innermost binding of it as a prefix, or 0.
  std::pmr::vector<Binding> scope_;
  struct OpenElement {
    uint32_t scopeStart;  // Where its declarations begin in scope_.
    uint32_t steps;       // In migration: what a descendant's look through its ancestors takes at this one.
  };
  std::pmr::vector<OpenElement> open_;
  uint64_t ancestorSteps_ = 0;  // Summed over the open elements.
  WalkAccount ancestry_;
  std::pmr::vector<uint32_t> boundAt_;
  WalkAccount namespaceLookUps_;
  std::u16string valueRead_;

  // The attributes of the tag being read. Without namespaces, the scanner compares a new one with those before it
  // whose hash falls into the same of 109 buckets; with them, the scanner and the tree compare it with all before it.
  std::array<uint16_t, 109> tagHeads_{};  // One more than the latest attribute in each bucket, or 0.
  std::pmr::vector<uint8_t> tagTouched_;
  std::pmr::vector<uint16_t> tagNext_;  // For each attribute, one more than the one before it in its bucket, or 0.
  PackedStrings<char16_t> tagNames_;
  uint64_t tagWalked_ = 0;   // By the check of the tag's attributes,
  uint64_t tagAllowed_ = 0;  // against what it may walk.
  uint32_t tagElement_ = 0;  // With namespaces: the tag's element, the declarations that it makes and the prefix of
  std::pmr::vector<Binding> tagDeclarations_;  // each attribute (kNone for none).
  std::pmr::vector<uint32_t> tagPrefixIds_;
  SharedPrefixes tagPrefixes_;
  PackedStrings<char16_t> tagNamespaces_;  // With namespaces: each attribute's namespace name and local name.
  PackedStrings<char16_t> tagLocalNames_;
  WalkAccount tagChecks_;
  WalkAccount tagScans_;
  WalkAccount tagSearches_;
};

// Xalan pools every attribute value and text of the tree that it migrates, in 997 buckets that never grow.
class PooledValues {
 public:
  explicit PooledValues(std::pmr::memory_resource* memory = std::pmr::get_default_resource());

  // False once the lookups of values walk too far.
  bool Place(std::u16string_view value);

 private:
  MirrorTable pool_;
  NameSet seen_;
};

}  // namespace zqxml
