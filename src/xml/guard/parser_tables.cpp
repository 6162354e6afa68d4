#include "xml/guard/parser_tables.h"

#include <algorithm>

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

// A tree with namespaces searches a tag's attributes for each one that it adds, comparing local names: characters
// that attributes share cost it far less than making each attribute does.
constexpr uint64_t kSharedPerAttribute = 12288;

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

uint64_t SharedPrefixes::Add(std::u16string_view name) {
  if (nodes_.empty()) nodes_.emplace_back();
  uint64_t shared = 0;
  uint32_t at = 0;
  for (const char16_t c : name) {
    uint32_t next = nodes_[at].child;
    while (next != 0 && nodes_[next].character != c) next = nodes_[next].sibling;
    if (next == 0) {
      next = static_cast<uint32_t>(nodes_.size());
      nodes_.push_back({.character = c, .sibling = nodes_[at].child});
      nodes_[at].child = next;
    }
    shared += nodes_[next].names++;
    at = next;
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
      cost_(memory),
      hashes_(memory),
      names_(memory) {}

// Passing one name while looking for another.
uint64_t MirrorTable::Passing(uint32_t sought, uint32_t passed) const {
  const std::u16string_view a = names_[sought];
  const std::u16string_view b = names_[passed];
  if (kind_ == Kind::Dom && a.size() != b.size()) return kPassingName;
  return kPassingName + Compared(a, b);
}

void MirrorTable::Build() {
  isBuilt_ = true;
  heads_.assign(buckets_, kNone);
  next_.reserve(hashes_.capacity());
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
  next_.push_back(kNone);
  uint32_t& head = heads_[hashes_[name] % buckets_];
  uint64_t walked = 0;
  uint32_t* last = &head;
  for (uint32_t passed = head; passed != kNone; passed = next_[passed]) {
    const uint64_t passing = Passing(name, passed);
    walked += passing;
    // The scanner adds at the head, before every name that it holds, which then costs those names a pass more.
    if (kind_ == Kind::Scanner && cost_[passed] != kStale) cost_[passed] += passing;
    last = &next_[passed];
  }
  if (kind_ == Kind::Scanner) {
    next_[name] = head;
    head = name;
    cost_.push_back(0);
  } else {
    *last = name;
    cost_.push_back(walked);
  }
  return account_.Charge(walked, WalkAccount::Allowed(names_[name].size(), Followed(), buckets_, PerCharacter()));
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
  uint64_t& cost = cost_[name];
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
      tagTouched_(memory),
      tagNext_(memory),
      tagNames_(memory),
      tagPrefixes_(memory) {
  // The scanner's pool of prefixes starts with these three, which count towards its growth.
  if (HasNamespaces()) {
    for (const std::u16string_view prefix : {u"", u"xml", u"xmlns"}) DeclarePrefix(prefix);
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
  elementPrefixes_.push_back(PrefixOf(characters));
  const bool fits = elements_.Place(characters);
  return UsePrefix(elementPrefixes_.back()) && fits;
}

bool ParserTables::UseElement(uint32_t element) {
  // Each use is charged, whatever the others find.
  bool fits = elements_.Use(element);
  if (HasNamespaces()) fits = UsePrefix(elementPrefixes_[element]) && fits;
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

bool ParserTables::PlaceNamespace(std::u16string_view uri) {
  if (!HasNamespaces()) return true;
  return LookUp(uris_, Seen('u', uri), uri);
}

void ParserTables::StartTag() {
  for (const uint8_t bucket : tagTouched_) tagHeads_[bucket] = 0;
  tagTouched_.clear();
  tagNext_.clear();
  tagNames_.Clear();
  tagPrefixes_.Clear();
}

bool ParserTables::PlaceAttribute(std::u16string_view name) {
  tagNames_.Add(name);
  if (!HasNamespaces()) return CheckInTag(name);
  constexpr std::u16string_view kDeclaration = u"xmlns";
  bool fits = true;
  if (name == kDeclaration) {
    fits = DeclarePrefix(u"");
  } else if (name.starts_with(kDeclaration) && name[kDeclaration.size()] == u':') {
    fits = DeclarePrefix(name.substr(kDeclaration.size() + 1));
  } else {
    fits = UsePrefix(PrefixOf(name));
  }
  return ShareInTag(name) && fits;
}

// The scanner keeps each attribute's hash, and compares the new name with those of the same bucket.
bool ParserTables::CheckInTag(std::u16string_view name) {
  const auto bucket = static_cast<uint8_t>(ParserHash(name) % kScannerBuckets);
  const auto added = static_cast<uint16_t>(tagNames_.size() - 1);
  uint64_t walked = 0;
  for (uint16_t earlier = tagHeads_[bucket]; earlier != 0; earlier = tagNext_[earlier - 1]) {
    walked += kPassingName + Compared(name, tagNames_[earlier - 1U]);
  }
  if (tagNext_.empty()) {  // Room for the attributes of most tags, taken once for the document.
    tagNext_.reserve(32);
    tagTouched_.reserve(32);
  }
  if (tagHeads_[bucket] == 0) tagTouched_.push_back(bucket);
  tagNext_.push_back(tagHeads_[bucket]);
  tagHeads_[bucket] = added + 1;
  return tagChecks_.Charge(walked, WalkAccount::Allowed(name.size(), added, kScannerBuckets, kPerCharacter));
}

// What the new attribute shares with each before it. The first few cannot share enough to count, and are put into the
// tree only once a tag has more.
bool ParserTables::ShareInTag(std::u16string_view name) {
  constexpr size_t kUncounted = 16;
  const size_t count = tagNames_.size() - 1;  // Before this one.
  if (count < kUncounted) return true;
  if (count == kUncounted) {
    for (uint32_t earlier = 0; earlier < kUncounted; ++earlier) tagPrefixes_.Add(tagNames_[earlier]);
  }
  const uint64_t shared = tagPrefixes_.Add(name);
  return tagSearches_.Charge(shared, kSharedPerAttribute + kPerCharacter * name.size());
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
