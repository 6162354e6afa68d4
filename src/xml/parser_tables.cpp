#include "xml/parser_tables.h"

#include <algorithm>

namespace zqxml {
namespace {

// As many names as a document may have, which bounds how far the parsers' tables grow.
constexpr size_t kMostNames = 10000;

// The scanner's tables of elements, namespaces and prefixes start with 109 buckets, and so does its check of a tag's
// attributes. A document tree pools its strings in 257 buckets that never grow, and Xalan's tree its names in 101 and
// its values in 997.
enum Buckets : size_t { kScannerBuckets = 109, kDomPoolBuckets = 257, kSourceTreeBuckets = 101, kValueBuckets = 997 };

// What a walk costs, in characters compared: passing a name costs about as much as comparing eight.
constexpr uint64_t kPassingName = 8;

// What a lookup may walk, beyond what it walks anyway: twice what chance makes it pass, and what reading and hashing
// the name costs the parser several times over, so that chosen names cost the parser at most about three times what
// names of their length cost it.
constexpr double kChanceMultiple = 2;
constexpr uint64_t kPerLookup = 768;
constexpr uint64_t kPerCharacter = 16;
// The trees copy each name that they pool and make a node of it: comparing names costs them less beside that.
constexpr uint64_t kPerCharacterInTrees = 64;
// And once for a document, which lets every small document through whatever its names.
constexpr int64_t kPerDocument = int64_t{1} << 20;

// Until a table holds this many names, no lookup in it can walk more than it may: none is followed.
constexpr size_t kFollowedFrom = 16;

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

uint64_t WalkAccount::Allowed(size_t length, double load, uint64_t perCharacter) {
  return kPerLookup + perCharacter * length + static_cast<uint64_t>(kChanceMultiple * load * kPassingName);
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

MirrorTable::MirrorTable(size_t buckets, Growth growth, Kind kind) : growth_(growth), kind_(kind), smallest_(buckets) {}

// Passing one name while looking for another.
uint64_t MirrorTable::Passing(uint32_t sought, uint32_t passed) const {
  const std::u16string_view a = names_[sought];
  const std::u16string_view b = names_[passed];
  if (kind_ == Kind::Dom && a.size() != b.size()) return kPassingName;
  return kPassingName + Compared(a, b);
}

void MirrorTable::Build() {
  size_t buckets = smallest_;
  do {
    layouts_.push_back({.buckets = buckets});
    buckets = buckets * 2 + 1;
  } while (growth_ == Growth::Kept && buckets * 3 / 4 < kMostNames);
  for (Layout& layout : layouts_) {
    layout.heads.assign(layout.buckets, kNone);
    for (uint32_t name = 0; name + 1 < size(); ++name) Add(layout, name);
  }
}

uint64_t MirrorTable::PerCharacter() const { return kind_ == Kind::Scanner ? kPerCharacter : kPerCharacterInTrees; }

bool MirrorTable::Place(std::u16string_view name) {
  hashes_.push_back(ParserHash(name) + (kind_ == Kind::Xalan ? 1 : 0));
  names_.Add(name);
  if (size() < kFollowedFrom) return true;
  if (layouts_.empty()) Build();
  bool fits = true;
  for (Layout& layout : layouts_) fits = Add(layout, size() - 1) && fits;
  return fits;
}

// The lookup finds the name absent, walking the whole chain, and adds it.
bool MirrorTable::Add(Layout& layout, uint32_t name) {
  if (growth_ != Growth::Fixed && name >= layout.buckets * 3 / 4) Grow(layout);
  layout.next.push_back(kNone);
  uint32_t& head = layout.heads[hashes_[name] % layout.buckets];
  uint64_t walked = 0;
  uint32_t* last = &head;
  for (uint32_t passed = head; passed != kNone; passed = layout.next[passed]) {
    const uint64_t passing = Passing(name, passed);
    walked += passing;
    // The scanner adds at the head, before every name that it holds, which then costs those names a pass more.
    if (kind_ == Kind::Scanner && layout.cost[passed] != kStale) layout.cost[passed] += passing;
    last = &layout.next[passed];
  }
  if (kind_ == Kind::Scanner) {
    layout.next[name] = head;
    head = name;
    layout.cost.push_back(0);
  } else {
    *last = name;
    layout.cost.push_back(walked);
  }
  return layout.account.Charge(walked, WalkAccount::Allowed(names_[name].size(), Load(layout), PerCharacter()));
}

// As Xerces rehashes: bucket by bucket, each chain from its head, every name to the head of its new chain.
void MirrorTable::Grow(Layout& layout) {
  const size_t buckets = layout.buckets * 2 + 1;
  std::vector<uint32_t> heads(buckets, kNone);
  for (const uint32_t first : layout.heads) {
    for (uint32_t name = first; name != kNone;) {
      const uint32_t following = layout.next[name];
      uint32_t& head = heads[hashes_[name] % buckets];
      layout.next[name] = head;
      head = name;
      name = following;
    }
  }
  layout.heads = std::move(heads);
  layout.buckets = buckets;
  // Found again only as names are used, so that the rebuilding costs no more than the lookups that the parser makes.
  std::ranges::fill(layout.cost, kStale);
}

uint64_t MirrorTable::CostOf(Layout& layout, uint32_t name) {
  uint64_t& cost = layout.cost[name];
  if (cost == kStale) {
    cost = 0;
    for (uint32_t passed = layout.heads[hashes_[name] % layout.buckets]; passed != name; passed = layout.next[passed]) {
      cost += Passing(name, passed);
    }
  }
  return cost;
}

bool MirrorTable::Use(uint32_t name) {
  bool fits = true;
  for (Layout& layout : layouts_) {
    fits = layout.account.Charge(CostOf(layout, name),
                                 WalkAccount::Allowed(names_[name].size(), Load(layout), PerCharacter())) &&
           fits;
  }
  return fits;
}

ParserTables::ParserTables()
    : elements_(kScannerBuckets, MirrorTable::Growth::Grows, MirrorTable::Kind::Scanner),
      uris_(kScannerBuckets, MirrorTable::Growth::Kept, MirrorTable::Kind::Scanner),
      prefixes_(kScannerBuckets, MirrorTable::Growth::Grows, MirrorTable::Kind::Scanner),
      domPool_(kDomPoolBuckets, MirrorTable::Growth::Fixed, MirrorTable::Kind::Dom),
      sourceTreePool_(kSourceTreeBuckets, MirrorTable::Growth::Fixed, MirrorTable::Kind::Xalan) {}

uint32_t ParserTables::Seen(char kind, std::u16string_view text, bool& isNew) {
  key_.assign(1, kind);
  key_.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
  isNew = seen_.Insert(key_);
  return seen_.LastId();
}

// Both trees pool the string, a document tree as `domName`. The entry is the string's number in both pools.
bool ParserTables::Pool(std::u16string_view domName, std::u16string_view name, uint32_t& entry) {
  bool isNew = false;
  const uint32_t seen = Seen(domName.size() == name.size() ? 'w' : 'p', name, isNew);
  if (!isNew) {
    entry = seenEntries_[seen];
    return domPool_.Use(entry) & sourceTreePool_.Use(entry);
  }
  entry = domPool_.size();
  seenEntries_.resize(seen + 1, kNone);
  seenEntries_[seen] = entry;
  return domPool_.Place(domName) & sourceTreePool_.Place(name);
}

bool ParserTables::PlaceName(std::u16string_view name) {
  Pooled& pooled = pooled_.emplace_back();
  bool fits = Pool(name, name, pooled.entries[0]);
  // With namespaces, both trees pool a qualified name's prefix and local name too. A document tree hashes the prefix
  // with the colon after it.
  const size_t colon = name.find(u':');
  if (colon == 0 || colon == std::u16string_view::npos) return fits;
  fits = Pool(name.substr(0, colon + 1), name.substr(0, colon), pooled.entries[1]) && fits;
  const std::u16string_view local = name.substr(colon + 1);
  if (!local.empty()) fits = Pool(local, local, pooled.entries[2]) && fits;
  return fits;
}

bool ParserTables::UseName(uint32_t name) {
  bool fits = true;
  for (const uint32_t entry : pooled_[name].entries) {
    if (entry != kNone) fits = (domPool_.Use(entry) & sourceTreePool_.Use(entry)) && fits;
  }
  return fits;
}

bool ParserTables::PlaceElement(uint32_t name, std::u16string_view characters) {
  elementNames_.push_back(name);
  return elements_.Place(characters);
}

bool ParserTables::UseElement(uint32_t element) { return elements_.Use(element) & UseName(elementNames_[element]); }

bool ParserTables::PlaceNamespace(std::u16string_view uri) {
  bool isNew = false;
  const uint32_t seen = Seen('u', uri, isNew);
  if (!isNew) return uris_.Use(seenEntries_[seen]);
  seenEntries_.resize(seen + 1, kNone);
  seenEntries_[seen] = uris_.size();
  return uris_.Place(uri);
}

void ParserTables::StartTag() {
  for (const uint8_t bucket : tagTouched_) tagHeads_[bucket] = 0;
  tagTouched_.clear();
  tagNext_.clear();
  tagNames_.Clear();
  tagPrefixes_.Clear();
}

bool ParserTables::PlaceAttribute(std::u16string_view name) {
  bool fits = true;
  constexpr std::u16string_view kDeclaration = u"xmlns:";
  if (name.starts_with(kDeclaration)) {
    const std::u16string_view prefix = name.substr(kDeclaration.size());
    bool isNew = false;
    const uint32_t seen = Seen('x', prefix, isNew);
    if (isNew) {
      seenEntries_.resize(seen + 1, kNone);
      seenEntries_[seen] = prefixes_.size();
      fits = prefixes_.Place(prefix);
    } else {
      fits = prefixes_.Use(seenEntries_[seen]);
    }
  }
  return CheckInTag(name) & ShareInTag(name) && fits;
}

// The scanner keeps each attribute's hash, and compares the new name with those of the same bucket.
bool ParserTables::CheckInTag(std::u16string_view name) {
  const auto bucket = static_cast<uint8_t>(ParserHash(name) % kScannerBuckets);
  const auto added = static_cast<uint16_t>(tagNames_.size());
  tagNames_.Add(name);
  uint64_t walked = 0;
  for (uint16_t earlier = tagHeads_[bucket]; earlier != 0; earlier = tagNext_[earlier - 1]) {
    walked += kPassingName + Compared(name, tagNames_[earlier - 1U]);
  }
  if (tagHeads_[bucket] == 0) tagTouched_.push_back(bucket);
  tagNext_.push_back(tagHeads_[bucket]);
  tagHeads_[bucket] = added + 1;
  return tagChecks_.Charge(
      walked, WalkAccount::Allowed(name.size(), static_cast<double>(added) / double{kScannerBuckets}, kPerCharacter));
}

// What the new attribute shares with each before it. The first few cannot share enough to count, and are put into the
// tree only once a tag has more.
bool ParserTables::ShareInTag(std::u16string_view name) {
  constexpr size_t kUncounted = 16;
  const size_t count = tagNames_.size();
  if (count <= kUncounted) return true;
  if (count == kUncounted + 1) {
    for (uint32_t earlier = 0; earlier < kUncounted; ++earlier) tagPrefixes_.Add(tagNames_[earlier]);
  }
  const uint64_t shared = tagPrefixes_.Add(name);
  return tagSearches_.Charge(shared, kSharedPerAttribute + kPerCharacter * name.size());
}

PooledValues::PooledValues() : pool_(kValueBuckets, MirrorTable::Growth::Fixed, MirrorTable::Kind::Xalan) {}

bool PooledValues::Place(std::u16string_view value) {
  if (value.empty()) return true;
  const std::string_view bytes(reinterpret_cast<const char*>(value.data()), value.size() * sizeof(char16_t));
  if (!seen_.Insert(bytes)) return pool_.Use(seen_.LastId());
  return pool_.Place(value);
}

}  // namespace zqxml
