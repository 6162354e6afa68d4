#include "xml/guard/parser_tables.h"

#include <algorithm>
#include <utility>

#include "xml/transcode.h"

namespace zqxml {
namespace {

// The scanner's tables of elements, namespaces and prefixes start with 109 buckets, and so does its check of a tag's
// attributes. A document tree pools its strings in 257 buckets that never grow, and Xalan's tree its names in 101 and
// its values in 997.
enum Buckets : size_t { kScannerBuckets = 109, kDomPoolBuckets = 257, kSourceTreeBuckets = 101, kValueBuckets = 997 };

// What a walk costs, in characters compared: passing a name costs about as much as comparing eight.
constexpr uint64_t kPassingName = 8;

// What a lookup may walk, beyond what it walks anyway: twice what chance makes it pass, and what reading and hashing
// the name costs the parser several times over, so that chosen names cost the parser at most about three times what
// names of their length cost it.
constexpr uint64_t kChanceMultiple = 2;
constexpr uint64_t kPerLookup = WalkAccount::kPerLookup;
constexpr uint64_t kPerCharacter = 16;
// The trees copy each name that they pool and make a node of it: comparing names costs them less beside that.
constexpr uint64_t kPerCharacterInTrees = 64;
// And once for a document, which lets every small document through whatever its names.
constexpr int64_t kPerDocument = int64_t{1} << 20;

// A name's later uses, which a document may repeat without end, are allowed less: a few times what the parser spends on
// the name anyway. Xalan's pool spends about five times as long as Xerces's tables on each character that it compares.
struct UseAllowance {
  uint64_t perLookup;
  uint64_t perCharacter;
};
constexpr UseAllowance kScannerUse = {256, 8};
constexpr UseAllowance kDomUse = {256, 24};
constexpr UseAllowance kXalanUse = {64, 6};

// Until a table holds this many names, no lookup in it can walk more than a use may, whatever the names' lengths: it
// passes at most six names, each costing kPassingName and at most one character more than the name looked up has.
constexpr size_t kFollowedFrom = 7;
constexpr bool CoversUnfollowed(uint64_t perLookup, uint64_t perCharacter) {
  return (kFollowedFrom - 1) * (kPassingName + 1) <= perLookup && kFollowedFrom - 1 <= perCharacter;
}
static_assert(CoversUnfollowed(kPerLookup, kPerCharacter) &&
              CoversUnfollowed(kScannerUse.perLookup, kScannerUse.perCharacter) &&
              CoversUnfollowed(kDomUse.perLookup, kDomUse.perCharacter) &&
              CoversUnfollowed(kXalanUse.perLookup, kXalanUse.perCharacter));

// A tree with namespaces searches a tag's attributes for each one that it adds, comparing namespace names and local
// names. Each comparison may compare as many characters as the new attribute's name has, up to a prefix of the length
// that families of numbered names share, so that those are read, and none may compare the long namespace names that a
// document declares once and its attributes share.
constexpr uint64_t kSharedPerComparison = 48;
constexpr uint64_t kSharedPerTag = 64;

// Xalan's copy of each element of the tree that it migrates looks through all its ancestors and their attributes for
// namespaces: a step that costs it about a hundredth of what the element costs it anyway. An element may take this
// many, so that elements deep down cost the migration at most about half as much again, and real definitions, which
// nest a few dozen levels, take none of the allowance for the document.
constexpr uint64_t kAncestorSteps = 48;

// Each search of the namespaces in scope may pass as many declarations, and compare a namespace name as long, as the
// tree spends on the element or attribute anyway.
constexpr UseAllowance kNamespaceLookUp = {128, 8};
constexpr std::u16string_view kXmlNamespace = u"http://www.w3.org/XML/1998/namespace";
constexpr std::u16string_view kXmlnsNamespace = u"http://www.w3.org/2000/xmlns/";
constexpr std::u16string_view kDeclaration = u"xmlns";

// `xmlns` or `xmlns:` and a prefix: an attribute that declares a namespace.
bool IsDeclaration(std::u16string_view name) {
  return name.starts_with(kDeclaration) && (name.size() == kDeclaration.size() || name[kDeclaration.size()] == u':');
}

// Every reader's scanner keeps the hashes of a tag's attributes in a list and compares each new one with every hash
// before it. Such a step costs the parser about an eighth of what a byte of the document costs it, and an attribute
// takes at least four bytes beside its name: each may take eight steps for each, so that a tag costs the parser at
// most about twice what its bytes cost, and no tag of short names can have many attributes.
constexpr uint64_t kScanPerCharacter = 8;
constexpr uint64_t kScanPerAttribute = 4 * kScanPerCharacter;

// The characters that comparing two names compares: Xerces stops at the first that differs, or after the terminator.
uint64_t Compared(std::u16string_view a, std::u16string_view b) {
  const size_t counted = std::min(a.size(), b.size());
  const auto differ = std::mismatch(a.begin(), a.begin() + static_cast<ptrdiff_t>(counted), b.begin()).first;
  return static_cast<uint64_t>(differ - a.begin()) + 1;
}

}  // namespace

uint64_t ParserHash(std::u16string_view name) {
  uint64_t hash = 0;
  for (const char16_t c : name) hash = ParserHash(hash, c);
  return hash;
}

uint64_t WalkAccount::Allowed(size_t length, uint64_t names, uint64_t buckets, uint64_t perCharacter,
                              uint64_t perLookup) {
  return perLookup + perCharacter * length + kChanceMultiple * kPassingName * names / buckets;
}

bool WalkAccount::Charge(uint64_t walked, uint64_t allowed) {
  // A document cannot walk so far that the sum overflows: its lookups are refused long before.
  excess_ += static_cast<int64_t>(walked) - static_cast<int64_t>(allowed);
  return excess_ <= kPerDocument;
}

uint32_t SharedPrefixes::Plant() {
  if (nodes_.empty()) nodes_.push_back({});
  nodes_.push_back({});
  return static_cast<uint32_t>(nodes_.size() - 1);
}

uint32_t SharedPrefixes::Below(uint32_t parent, uint64_t key) const {
  uint32_t node = nodes_[parent].child;
  while (node != 0 && nodes_[node].key != key) node = nodes_[node].sibling;
  return node;
}

uint32_t SharedPrefixes::AddBelow(uint32_t parent, Node node) {
  node.sibling = nodes_[parent].child;
  const auto added = static_cast<uint32_t>(nodes_.size());
  nodes_.push_back(node);
  nodes_[parent].child = added;
  return added;
}

// The node keeps its place beside its siblings and takes the first characters; a new one below takes the rest, and
// what was below.
void SharedPrefixes::Split(uint32_t node, uint64_t depth, const PackedStrings<char16_t>& strings) {
  Node lower = nodes_[node];
  lower.key = strings[lower.string][depth];
  lower.sibling = 0;
  const auto below = static_cast<uint32_t>(nodes_.size());
  nodes_.push_back(lower);
  nodes_[node].depth = depth;
  nodes_[node].child = below;
}

SharedPrefixes::Shared SharedPrefixes::Add(uint32_t tree, uint64_t key, const PackedStrings<char16_t>& strings,
                                           uint32_t string) {
  const std::u16string_view text = strings[string];
  ++nodes_[tree].count;
  uint32_t at = Below(tree, key);
  if (at == 0) at = AddBelow(tree, {.key = key, .depth = 0, .string = string, .count = 0});
  Shared shared{.strings = nodes_[at].count++};
  for (uint64_t depth = 0; depth < text.size();) {
    const uint32_t next = Below(at, text[depth]);
    if (next == 0) {
      AddBelow(at, {.key = text[depth], .depth = text.size(), .string = string, .count = 1});
      break;
    }
    const std::u16string_view way = strings[nodes_[next].string].substr(depth, nodes_[next].depth - depth);
    const std::u16string_view rest = text.substr(depth);
    const auto common =
        static_cast<uint64_t>(std::mismatch(way.begin(), way.end(), rest.begin(), rest.end()).first - way.begin());
    shared.characters += common * nodes_[next].count;
    depth += common;
    if (common < way.size()) Split(next, depth, strings);
    at = next;
    ++nodes_[at].count;
  }
  return shared;
}

MirrorTable::MirrorTable(size_t buckets, Growth growth, Kind kind, std::pmr::memory_resource* memory, bool putsOff)
    : growth_(growth),
      kind_(kind),
      buckets_(buckets),
      isFollowing_(!putsOff),
      put_(memory),
      heads_(memory),
      next_(memory),
      chains_(memory),
      cost_(memory),
      hashes_(memory),
      names_(memory) {}

// Passing one name of a scanner's chain while looking for another.
uint64_t MirrorTable::Passing(uint32_t sought, uint32_t passed) const {
  return kPassingName + Compared(names_[sought], names_[passed]);
}

void MirrorTable::Build() {
  isBuilt_ = true;
  heads_.assign(buckets_, kNone);
  if (kind_ == Kind::Scanner) next_.reserve(hashes_.capacity());
  cost_.reserve(hashes_.capacity());
  for (uint32_t name = 0; name + 1 < Followed(); ++name) Add(name);
}

uint64_t MirrorTable::PerCharacter() const { return kind_ == Kind::Scanner ? kPerCharacter : kPerCharacterInTrees; }

bool MirrorTable::Place(std::u16string_view name) {
  names_.Add(name);
  if (Defers(name.size())) {
    put_.push_back(kPlaced);
    return true;
  }
  return FollowPlace();
}

bool MirrorTable::Use(uint32_t name) {
  // Until the table holds enough names to walk far, a use is not followed at all.
  if (size() < kFollowedFrom) return true;
  if (Defers(names_[name].size())) {
    put_.push_back(name);
    return true;
  }
  return FollowUse(name);
}

// Whether the lookup of a name of `length` characters can be put off: while the lookups put off cannot have walked
// beyond what a document is allowed, none of them can find the document's lookups walking too far. Else catches up
// with them.
bool MirrorTable::Defers(size_t length) {
  if (isFollowing_) return false;
  // A lookup passes at most every other name in the table, comparing at most every character of the one sought.
  mostWalked_ += uint64_t{size() - 1} * (kPassingName + length + 1);
  if (mostWalked_ <= static_cast<uint64_t>(kPerDocument)) return true;
  CatchUp();
  return false;
}

void MirrorTable::CatchUp() {
  isFollowing_ = true;
  for (const uint32_t lookup : put_) {
    if (lookup == kPlaced) {
      FollowPlace();
    } else {
      FollowUse(lookup);
    }
  }
  put_ = std::pmr::vector<uint32_t>(put_.get_allocator());
}

// The parser's lookup of the next name that has not been followed.
bool MirrorTable::FollowPlace() {
  if (hashes_.empty()) hashes_.reserve(64);
  hashes_.push_back(ParserHash(names_[Followed()]) + (kind_ == Kind::Xalan ? 1 : 0));
  if (Followed() < kFollowedFrom) return true;
  if (!isBuilt_) Build();
  return Add(Followed() - 1);
}

// The lookup finds the name absent, walking the whole chain, and adds it.
bool MirrorTable::Add(uint32_t name) {
  if (growth_ != Growth::Fixed && name >= buckets_ * 3 / 4) Grow();
  const uint64_t walked = kind_ == Kind::Scanner ? AddToChain(name) : AddToTree(name);
  return account_.Charge(walked, WalkAccount::Allowed(names_[name].size(), Followed(), buckets_, PerCharacter()));
}

// The scanner adds at the head, before every name that it holds, which then costs those names a pass more.
uint64_t MirrorTable::AddToChain(uint32_t name) {
  next_.push_back(kNone);
  uint32_t& head = heads_[hashes_[name] % buckets_];
  uint64_t walked = 0;
  for (uint32_t passed = head; passed != kNone; passed = next_[passed]) {
    const uint64_t passing = Passing(name, passed);
    walked += passing;
    if (cost_[passed] != kStale) cost_[passed] += passing;
  }
  next_[name] = head;
  head = name;
  cost_.push_back(0);
  return walked;
}

// The trees and Xalan add at the end, so that finding a name later walks what adding it did. A tree compares only
// names of the same length; each comparison compares the characters that two names share and one more.
uint64_t MirrorTable::AddToTree(uint32_t name) {
  uint32_t& tree = heads_[hashes_[name] % buckets_];
  if (tree == kNone) tree = chains_.Plant();
  const uint64_t passed = chains_.Count(tree);
  const uint64_t comparedOnly = kind_ == Kind::Dom ? names_[name].size() : 0;
  const SharedPrefixes::Shared shared = chains_.Add(tree, comparedOnly, names_, name);
  const uint64_t walked = kPassingName * passed + shared.strings + shared.characters;
  cost_.push_back(walked);
  return walked;
}

// As Xerces rehashes: bucket by bucket, each chain from its head, every name to the head of its new chain.
void MirrorTable::Grow() {
  const size_t buckets = buckets_ * 2 + 1;
  std::pmr::vector<uint32_t> heads(buckets, kNone, heads_.get_allocator());
  for (const uint32_t first : heads_) {
    for (uint32_t name = first; name != kNone;) {
      const uint32_t following = next_[name];
      uint32_t& head = heads[hashes_[name] % buckets];
      next_[name] = head;
      head = name;
      name = following;
    }
  }
  heads_ = std::move(heads);
  buckets_ = buckets;
  // Found again only as names are used, so that the rebuilding costs no more than the lookups that the parser makes.
  std::ranges::fill(cost_, kStale);
}

uint64_t MirrorTable::CostOf(uint32_t name) {
  uint64_t& cost = cost_[name];  // Stale only in a scanner's table, the one kind that grows.
  if (cost == kStale) {
    cost = 0;
    for (uint32_t passed = heads_[hashes_[name] % buckets_]; passed != name; passed = next_[passed]) {
      cost += Passing(name, passed);
    }
  }
  return cost;
}

bool MirrorTable::FollowUse(uint32_t name) {
  if (!isBuilt_) return true;
  const UseAllowance use = kind_ == Kind::Scanner ? kScannerUse : kind_ == Kind::Dom ? kDomUse : kXalanUse;
  return account_.Charge(
      CostOf(name), WalkAccount::Allowed(names_[name].size(), Followed(), buckets_, use.perCharacter, use.perLookup));
}

ParserTables::ParserTables(NameReader reader, std::pmr::memory_resource* memory)
    : reader_(reader),
      elements_(kScannerBuckets, MirrorTable::Growth::Grows, MirrorTable::Kind::Scanner, memory),
      uris_(kScannerBuckets, MirrorTable::Growth::Grows, MirrorTable::Kind::Scanner, memory),
      prefixes_(kScannerBuckets, MirrorTable::Growth::Grows, MirrorTable::Kind::Scanner, memory),
      treePool_(reader == NameReader::MigrationSource
                    ? MirrorTable(kSourceTreeBuckets, MirrorTable::Growth::Fixed, MirrorTable::Kind::Xalan, memory)
                    : MirrorTable(kDomPoolBuckets, MirrorTable::Growth::Fixed, MirrorTable::Kind::Dom, memory)),
      seen_(memory),
      seenEntries_(memory),
      pooled_(memory),
      elementNames_(memory),
      elementPrefixes_(memory),
      scope_(memory),
      open_(memory),
      boundAt_(memory),
      tagTouched_(memory),
      tagNext_(memory),
      tagNames_(memory),
      tagDeclarations_(memory),
      tagPrefixIds_(memory),
      tagPrefixes_(memory),
      tagNamespaces_(memory),
      tagLocalNames_(memory) {
  // The scanner's pool of prefixes starts with these three, which count towards its growth.
  if (HasNamespaces()) {
    for (const std::u16string_view prefix : {u"", u"xml", u"xmlns"}) DeclarePrefix(prefix);
    noPrefix_ = Seen('x', u"");
  }
}

uint32_t ParserTables::Seen(char kind, std::u16string_view text) {
  key_.assign(1, kind);
  key_.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
  if (seen_.Insert(key_)) seenEntries_.push_back(kNone);
  return seen_.LastId();
}

bool ParserTables::LookUp(MirrorTable& table, uint32_t seen, std::u16string_view placed) {
  uint32_t& entry = seenEntries_[seen];
  if (entry != kNone) return table.Use(entry);
  entry = table.size();
  return table.Place(placed);
}

// The tree pools the string, a document tree as `domName`. The entry is the string's number in the pool.
bool ParserTables::Pool(std::u16string_view domName, std::u16string_view name, uint32_t& entry) {
  const uint32_t seen = Seen(domName.size() == name.size() ? 'w' : 'p', name);
  const bool fits = LookUp(treePool_, seen, reader_ == NameReader::MigrationSource ? name : domName);
  entry = seenEntries_[seen];
  return fits;
}

bool ParserTables::PlaceName(std::u16string_view name) {
  if (reader_ == NameReader::Sax) return true;
  Pooled& pooled = pooled_.emplace_back();
  if (!HasNamespaces()) {  // The pool holds only the document's names, each new here: the counter's set knows them.
    pooled.entries[0] = treePool_.size();
    return treePool_.Place(name);
  }
  bool fits = Pool(name, name, pooled.entries[0]);
  // With namespaces, a tree pools a qualified name's prefix and local name too, which may be spelt like other names:
  // they are found in a set of their own. A document tree hashes the prefix with the colon after it.
  const size_t colon = name.find(u':');
  if (colon == 0 || colon == std::u16string_view::npos) return fits;
  fits = Pool(name.substr(0, colon + 1), name.substr(0, colon), pooled.entries[1]) && fits;
  const std::u16string_view local = name.substr(colon + 1);
  if (!local.empty()) fits = Pool(local, local, pooled.entries[2]) && fits;
  return fits;
}

bool ParserTables::UseName(uint32_t name) {
  if (reader_ == NameReader::Sax) return true;
  bool fits = true;
  for (const uint32_t entry : pooled_[name].entries) {
    if (entry != kNone) fits = treePool_.Use(entry) && fits;
  }
  return fits;
}

bool ParserTables::PlaceElement(uint32_t name, std::u16string_view characters) {
  if (reader_ != NameReader::Sax) {  // Which only the pools need.
    if (elementNames_.empty()) elementNames_.reserve(64);
    elementNames_.push_back(name);
  }
  if (!HasNamespaces()) return elements_.Place(characters);
  tagElement_ = static_cast<uint32_t>(elementPrefixes_.size());
  const uint32_t pooled = PrefixOf(characters);
  const bool special = pooled == kNone && characters.find(u':') != std::u16string_view::npos;
  elementPrefixes_.push_back({.pooled = pooled,
                              .scoped = pooled != kNone ? pooled
                                        : special       ? kNone
                                                        : noPrefix_,
                              .length = static_cast<uint32_t>(characters.size())});
  const bool fits = elements_.Place(characters);
  return UsePrefix(pooled) && fits;
}

bool ParserTables::UseElement(uint32_t element) {
  // Each use is charged, whatever the others find.
  bool fits = elements_.Use(element);
  if (HasNamespaces()) {
    tagElement_ = element;
    fits = UsePrefix(elementPrefixes_[element].pooled) && fits;
  }
  return (reader_ == NameReader::Sax || UseName(elementNames_[element])) && fits;
}

uint32_t ParserTables::PrefixOf(std::u16string_view name) {
  const size_t colon = name.find(u':');
  if (colon == 0 || colon == std::u16string_view::npos) return kNone;
  const std::u16string_view prefix = name.substr(0, colon);
  // The scanner knows these two without looking.
  if (prefix == u"xml" || prefix == u"xmlns") return kNone;
  return Seen('x', prefix);
}

// A prefix that has never been declared is not in the pool: its lookup fails, and so does the document.
bool ParserTables::UsePrefix(uint32_t prefix) {
  if (prefix == kNone || seenEntries_[prefix] == kNone) return true;
  return prefixes_.Use(seenEntries_[prefix]);
}

bool ParserTables::DeclarePrefix(std::u16string_view prefix) { return LookUp(prefixes_, Seen('x', prefix), prefix); }

// A namespace name as the parser reads its declaration's value: with its references replaced, and each line end, tab
// or other white space as one space. What the parser refuses stays as it is.
std::u16string_view ParserTables::AsRead(std::u16string_view value) {
  valueRead_.clear();
  for (size_t at = 0; at < value.size(); ++at) {
    const char16_t c = value[at];
    if (c == u'\r' && at + 1 < value.size() && value[at + 1] == u'\n') continue;
    if (c == u'\r' || c == u'\n' || c == u'\t') {
      valueRead_ += u' ';
      continue;
    }
    const size_t end = c == u'&' ? value.find(u';', at) : std::u16string_view::npos;
    if (end == std::u16string_view::npos) {
      valueRead_ += c;
      continue;
    }
    const std::u16string_view reference = value.substr(at + 1, end - at - 1);
    char32_t character = 0;
    if (reference.starts_with(u'#')) {
      const bool hex = reference.size() > 1 && reference[1] == u'x';
      for (const char16_t digit : reference.substr(hex ? 2 : 1)) {
        const int worth = digit >= u'0' && digit <= u'9'          ? digit - u'0'
                          : hex && digit >= u'a' && digit <= u'f' ? digit - u'a' + 10
                          : hex && digit >= u'A' && digit <= u'F' ? digit - u'A' + 10
                                                                  : -1;
        if (worth < 0 || character > 0x10FFFF) {
          character = 0;
          break;
        }
        character = character * (hex ? 16 : 10) + static_cast<char32_t>(worth);
      }
    } else {
      constexpr std::pair<std::u16string_view, char16_t> kPredefined[] = {
          {u"lt", u'<'}, {u"gt", u'>'}, {u"amp", u'&'}, {u"quot", u'"'}, {u"apos", u'\''}};
      for (const auto& [name, replacement] : kPredefined) {
        if (reference == name) character = replacement;
      }
    }
    if (character == 0 || character > 0x10FFFF) {
      valueRead_ += c;
      continue;
    }
    AppendUtf16(character, valueRead_);
    at = end;
  }
  return valueRead_;
}

bool ParserTables::PlaceNamespace(std::u16string_view value) {
  if (!HasNamespaces()) return true;
  const std::u16string_view uri = AsRead(value);
  const uint32_t seen = Seen('u', uri);
  bool fits = LookUp(uris_, seen, uri);
  uint32_t pooled = kNone;
  fits = Pool(uri, uri, pooled) && fits;
  if (!tagDeclarations_.empty()) {
    tagDeclarations_.back().uri = seenEntries_[seen];
    tagDeclarations_.back().pooled = pooled;
  }
  return fits;
}

void ParserTables::StartTag() {
  for (const uint8_t bucket : tagTouched_) tagHeads_[bucket] = 0;
  tagTouched_.clear();
  tagNext_.clear();
  tagNames_.Clear();
  tagWalked_ = 0;
  tagAllowed_ = 0;
  tagDeclarations_.clear();
  tagPrefixIds_.clear();
}

bool ParserTables::ScanTag(size_t length) {
  return tagScans_.Charge(tagNames_.size(), kScanPerAttribute + kScanPerCharacter * length);
}

bool ParserTables::PlaceAttribute(std::u16string_view name) {
  tagNames_.Add(name);
  CheckInTag();
  if (!HasNamespaces()) return true;
  uint32_t prefix = kNone;
  bool fits = true;
  if (IsDeclaration(name)) {
    const std::u16string_view declared = name.substr(std::min(name.size(), kDeclaration.size() + 1));
    fits = DeclarePrefix(declared);
    // Bound to no namespace until its value names one.
    tagDeclarations_.push_back({.prefix = Seen('x', declared), .uri = kNone, .pooled = kNone, .shadowed = 0});
  } else {
    prefix = PrefixOf(name);
    fits = UsePrefix(prefix);
  }
  tagPrefixIds_.push_back(prefix);
  return fits;
}

// The scanner keeps each attribute's hash, and compares the new name with those of the same bucket. What a tag walks
// is weighed against what its own attributes allow, so that one tag's cheap attributes do not pay for another's. A tag
// of few attributes cannot walk beyond what they allow: its check is made only once it has more.
void ParserTables::CheckInTag() {
  constexpr uint32_t kCheckedFrom = 18;
  // The k-th attribute passes at most k before it, each costing kPassingName and one character more than its name.
  static_assert((kCheckedFrom - 2) * (kPassingName + 1) <= kPerLookup && kCheckedFrom - 2 <= kPerCharacter);
  const auto count = static_cast<uint32_t>(tagNames_.size());
  if (count < kCheckedFrom) return;
  if (count == kCheckedFrom) {
    for (uint32_t earlier = 0; earlier + 1 < count; ++earlier) CheckAttribute(earlier);
  }
  CheckAttribute(count - 1);
}

void ParserTables::CheckAttribute(uint32_t added) {
  const std::u16string_view name = tagNames_[added];
  const auto bucket = static_cast<uint8_t>(ParserHash(name) % kScannerBuckets);
  for (uint16_t earlier = tagHeads_[bucket]; earlier != 0; earlier = tagNext_[earlier - 1]) {
    tagWalked_ += kPassingName + Compared(name, tagNames_[earlier - 1U]);
  }
  if (tagNext_.empty()) {  // Room for the attributes of large tags, taken once for the document.
    tagNext_.reserve(64);
    tagTouched_.reserve(64);
  }
  if (tagHeads_[bucket] == 0) tagTouched_.push_back(bucket);
  tagNext_.push_back(tagHeads_[bucket]);
  tagHeads_[bucket] = static_cast<uint16_t>(added + 1);
  tagAllowed_ += WalkAccount::Allowed(name.size(), added, kScannerBuckets, kPerCharacter);
}

std::string_view ParserTables::EndStartTag(bool empty) {
  constexpr std::string_view kCrowdedTag = "names that share one bucket of the parser's tables";
  if (!tagChecks_.Charge(std::max(tagWalked_, tagAllowed_), tagAllowed_)) return kCrowdedTag;
  tagWalked_ = tagAllowed_ = 0;
  if (!HasNamespaces()) return {};
  if (reader_ == NameReader::MigrationSource) {
    if (!ancestry_.Charge(ancestorSteps_, kAncestorSteps)) return "elements too many and nested too deep to migrate";
    // The element itself, and the packed attributes and the type that the source tree gives it.
    bool typed = false;
    for (uint32_t i = 0; i < tagNames_.size(); ++i) typed = typed || tagNames_[i].ends_with(u":type");
    open_.push_back({.scopeStart = static_cast<uint32_t>(scope_.size()),
                     .steps = 1 + (tagNames_.size() == 0 ? 0U : 1U) + (typed ? 1U : 0U)});
  } else {
    open_.push_back({.scopeStart = static_cast<uint32_t>(scope_.size()), .steps = 0});
  }
  ancestorSteps_ += open_.back().steps;
  for (Binding& binding : tagDeclarations_) {
    if (boundAt_.size() <= binding.prefix) boundAt_.resize(seenEntries_.size());
    binding.shadowed = std::exchange(boundAt_[binding.prefix], static_cast<uint32_t>(scope_.size() + 1));
    scope_.push_back(binding);
  }
  const ElementPrefix& element = elementPrefixes_[tagElement_];
  bool fits = element.scoped == kNone || LookUpNamespace(element.scoped, element.length);
  for (uint32_t i = 0; i < tagPrefixIds_.size(); ++i) {
    fits = (tagPrefixIds_[i] != kNone ? LookUpNamespace(tagPrefixIds_[i], tagNames_[i].size())
                                      : PoolKnownNamespace(tagNames_[i])) &&
           fits;
  }
  if (!fits) return "namespaces too many or too long for the names that use them";
  fits = CompareInTag();
  if (empty) EndElement();
  return fits ? std::string_view() : kCrowdedTag;
}

void ParserTables::EndElement() {
  if (open_.empty()) return;  // The parser refuses an end tag without its start.
  for (const uint32_t start = open_.back().scopeStart; scope_.size() > start; scope_.pop_back()) {
    boundAt_[scope_.back().prefix] = scope_.back().shadowed;
  }
  ancestorSteps_ -= open_.back().steps;
  open_.pop_back();
}

bool ParserTables::LookUpNamespace(uint32_t prefix, size_t length) {
  const uint32_t at = prefix < boundAt_.size() ? boundAt_[prefix] : 0;
  const uint64_t passed = scope_.size() + 1 - at;  // All of them if the prefix is not bound.
  const uint32_t uri = NamespaceOf(prefix);
  const uint64_t compared = uri == kNone ? 0 : 2 * uris_[uri].size();
  // The tree then finds the namespace name in its pool.
  const bool pooled = uri == kNone || treePool_.Use(scope_[at - 1].pooled);
  return namespaceLookUps_.Charge(passed + compared,
                                  kNamespaceLookUp.perLookup + kNamespaceLookUp.perCharacter * length) &&
         pooled;
}

// The tree pools the namespace name of an attribute whose prefix the scanner knows without looking.
bool ParserTables::PoolKnownNamespace(std::u16string_view name) {
  uint32_t entry = kNone;
  if (IsDeclaration(name)) {
    return Pool(kXmlnsNamespace, kXmlnsNamespace, entry);
  }
  if (name.starts_with(u"xml:")) return Pool(kXmlNamespace, kXmlNamespace, entry);
  return true;
}

uint32_t ParserTables::NamespaceOf(uint32_t prefix) const {
  const uint32_t at = prefix < boundAt_.size() ? boundAt_[prefix] : 0;
  return at == 0 ? kNone : scope_[at - 1].uri;
}

// The tree compares each attribute that it adds with those before it: their namespace names, and where those are the
// same string of its pool, their local names. A tag of a few attributes cannot compare enough to count.
bool ParserTables::CompareInTag() {
  constexpr size_t kUncounted = 4;
  if (tagNames_.size() <= kUncounted) return true;
  tagPrefixes_.Clear();
  tagNamespaces_.Clear();
  tagLocalNames_.Clear();
  const uint32_t byNamespace = tagPrefixes_.Plant();
  const uint32_t byLocalName = tagPrefixes_.Plant();  // Under each namespace apart.
  // Namespaces by number: none, then the two that the scanner knows, then those of the document.
  enum : uint64_t { kNoNamespace, kXmlns, kXml, kDeclared };
  uint64_t compared = 0;
  uint64_t allowed = kSharedPerTag;
  for (uint32_t i = 0; i < tagNames_.size(); ++i) {
    const std::u16string_view name = tagNames_[i];
    const size_t colon = name.find(u':');
    uint64_t key = kNoNamespace;
    std::u16string_view uri;
    if (tagPrefixIds_[i] != kNone) {
      const uint32_t entry = NamespaceOf(tagPrefixIds_[i]);
      if (entry != kNone) {
        key = kDeclared + entry;
        uri = uris_[entry];
      }
    } else if (IsDeclaration(name)) {
      key = kXmlns;
      uri = kXmlnsNamespace;
    } else if (colon != std::u16string_view::npos && name.substr(0, colon) == u"xml") {
      key = kXml;
      uri = kXmlNamespace;
    }
    tagNamespaces_.Add(uri);
    tagLocalNames_.Add(colon == std::u16string_view::npos ? name : name.substr(colon + 1));
    const SharedPrefixes::Shared namespaces = tagPrefixes_.Add(byNamespace, 0, tagNamespaces_, i);
    const SharedPrefixes::Shared locals = tagPrefixes_.Add(byLocalName, key, tagLocalNames_, i);
    // Those of the same namespace share all of its name, which the tree does not compare: their local names instead.
    compared += namespaces.characters - locals.strings * uri.size() + locals.characters;
    allowed += i * std::min<uint64_t>(name.size(), kSharedPerComparison);
  }
  return tagSearches_.Charge(std::max(compared, allowed), allowed);
}

PooledValues::PooledValues(std::pmr::memory_resource* memory)
    : pool_(kValueBuckets, MirrorTable::Growth::Fixed, MirrorTable::Kind::Xalan, memory), seen_(memory) {}

bool PooledValues::Place(std::u16string_view value) {
  if (value.empty()) return true;
  const std::string_view bytes(reinterpret_cast<const char*>(value.data()), value.size() * sizeof(char16_t));
  if (!seen_.Insert(bytes)) return pool_.Use(seen_.LastId());
  return pool_.Place(value);
}

}  // namespace zqxml
