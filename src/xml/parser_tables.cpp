#include "xml/parser_tables.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace zqxml {
namespace {

// As many names as a document may have, which bounds how far the parsers' tables grow.
constexpr size_t kMostNames = 10000;

// The scanner's tables of elements, namespaces and prefixes start with 109 buckets, and so does its check of a tag's
// attributes. A document tree pools its strings in 257 buckets that never grow, and Xalan's tree its names in 101 and
// its values in 997.
enum Buckets : size_t { kScannerBuckets = 109, kDomPoolBuckets = 257, kSourceTreeBuckets = 101, kValueBuckets = 997 };

// A table of fixed size is bounded by how many names a bucket holds: far more than chance puts into a bucket at this
// mean load. Random names, and names that count up, stay well below, while names chosen to share a bucket cost each
// lookup of them at most a few times what chance makes it cost.
size_t MostInBucket(double mean) { return static_cast<size_t>(mean + 6 * std::sqrt(mean)) + 12; }
// Its chains are weighed too (below): at that count, the names of a bucket may share this many characters each on
// average, or twice what the names of all its chains share.
constexpr uint64_t kSharedOnAverage = 32;

// A table that grows holds less than a name per bucket, so chance leaves its chains short. But at 14,079 buckets
// (3 * 13 * 19^2, where the hash multiplies by 38) it gathers names that end alike after a number into few buckets: up
// to 120 names for an ending of one or three characters, and hundreds for two, where Xerces itself takes eight times
// as long as for random names. So such a table is bounded by what its lookups walk. Xerces compares a name with each
// one before it in its bucket, character by character: a chain weighs what passing a name costs, about 32 characters
// compared, for each name, and one more for each character that the name shares with another in the chain.
constexpr uint32_t kPassingName = 32;
constexpr uint32_t kMostShared = 1024;  // Characters that count, as a longer name costs more to read as well.
// Numbered names weigh less than 4,200, but for a few with a long prefix and an ending of three characters.
constexpr uint64_t kHeaviestChain = uint64_t{160} * kPassingName;
// A document may use all its names alike: then the average lookup passes at most this many more names than chance
// makes it pass. Numbered names pass up to 28 more.
constexpr double kMostExtraWalk = 32;

// The DOM of a reader with namespaces looks through a tag's attributes for each one that it adds, comparing names. The
// first attributes of a tag are too few for that to matter; after them, two attributes share at most this many
// characters on average, as numbered ones with a long prefix do, and a few may share more.
constexpr size_t kUnsharedAttributes = 16;
constexpr uint64_t kMostSharedInTag = 32;
constexpr uint64_t kSharedInTagAllowance = uint64_t{4} * kMostShared;

uint32_t SharedPrefix(std::u16string_view a, std::u16string_view b) {
  const size_t counted = std::min({a.size(), b.size(), size_t{kMostShared}});
  return static_cast<uint32_t>(std::mismatch(a.begin(), a.begin() + static_cast<ptrdiff_t>(counted), b.begin()).first -
                               a.begin());
}

}  // namespace

uint64_t ParserHash(std::u16string_view name) {
  uint64_t hash = 0;
  for (const char16_t c : name) hash = ParserHash(hash, c);
  return hash;
}

uint64_t SharedPrefixes::Add(std::u16string_view name, size_t counted) {
  if (nodes_.empty()) nodes_.emplace_back();
  uint64_t shared = 0;
  uint32_t at = 0;
  for (const char16_t c : name.substr(0, counted)) {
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

MirrorTable::MirrorTable(size_t buckets, Growth growth, Owner owner)
    : growth_(growth), hashAdded_(owner == Owner::Xalan ? 1 : 0) {
  sizes_.push_back(buckets);
  while (growth != Growth::Fixed && sizes_.back() * 3 / 4 < kMostNames) sizes_.push_back(sizes_.back() * 2 + 1);
  tables_.resize(sizes_.size());
}

void MirrorTable::Count(Table& table, size_t size, uint32_t name) {
  Bucket& bucket = table.buckets[hashes_[name] % size];
  const uint32_t count = ++bucket.count;
  table.fullest = std::max(table.fullest, count);
  table.walked += count;
  if (count == 1) {
    bucket.first = name;
    return;
  }
  const uint64_t before = bucket.weight;
  if (count == 2) Weigh(table, bucket, bucket.first, 0);
  Weigh(table, bucket, name, count - 1);
  table.chained += count == 2 ? 2 : 1;
  table.weight += bucket.weight - before;
  table.heaviest = std::max(table.heaviest, bucket.weight);
}

// In names in order, what a name shares with any other is the most that it shares with one beside it; and a name put
// between two shares with each of them at least what they shared with each other.
void MirrorTable::Weigh(Table& table, Bucket& bucket, uint32_t name, uint32_t members) {
  if (members == bucket.room) {
    const auto moved = static_cast<uint32_t>(table.members.size());
    const uint32_t room = std::max(4U, 2 * bucket.room);
    table.members.resize(moved + room);
    std::copy_n(table.members.begin() + bucket.first, members, table.members.begin() + moved);
    bucket.first = moved;
    bucket.room = room;
  }
  const std::span<Member> chain(table.members.data() + bucket.first, members + 1);
  const std::u16string_view added = names_[name];
  const auto at = std::ranges::lower_bound(chain.first(members), added, {},
                                           [this](const Member& member) { return names_[member.name]; });
  uint32_t shared = 0;
  const auto beside = [&](Member& member) {
    const uint32_t common = SharedPrefix(added, names_[member.name]);
    shared = std::max(shared, common);
    if (common > member.shared) {
      bucket.weight += common - member.shared;
      member.shared = common;
    }
  };
  if (at != chain.begin()) beside(*std::prev(at));
  if (at != chain.begin() + members) beside(*at);
  std::move_backward(at, chain.begin() + members, chain.end());
  *at = {.name = name, .shared = shared};
  bucket.weight += kPassingName + shared;
}

bool MirrorTable::Fits(const Table& table, size_t size) const {
  const auto count = static_cast<double>(hashes_.size());
  if (growth_ == Growth::Fixed) {
    // Where the document's names share long prefixes anyway, a bucket may weigh what as many of them weigh by chance.
    const uint64_t usual = table.chained == 0 ? 0 : 2 * table.weight / table.chained;
    const size_t most = MostInBucket(count / static_cast<double>(size));
    return table.fullest <= most && table.heaviest <= std::max(kPassingName + kSharedOnAverage, usual) * most;
  }
  const double extraWalk =
      static_cast<double>(table.walked) / count - 1 - (count - 1) / (2 * static_cast<double>(size));
  return table.heaviest <= kHeaviestChain && extraWalk <= kMostExtraWalk;
}

bool MirrorTable::Place(std::u16string_view name) {
  // Xerces grows a table before it adds to one that is three quarters full.
  if (hashes_.size() >= sizes_[smallest_] * 3 / 4 && smallest_ + 1 < sizes_.size()) {
    tables_[smallest_] = {};
    ++smallest_;
  }
  const auto added = static_cast<uint32_t>(hashes_.size());
  hashes_.push_back(ParserHash(name) + hashAdded_);
  names_.Add(name.substr(0, kMostShared));
  if (hashes_.size() <= MostInBucket(0)) return true;  // No bucket can be too full yet.
  const size_t largest = growth_ == Growth::Kept ? sizes_.size() - 1 : smallest_;
  for (size_t i = smallest_; i <= largest; ++i) {
    Table& table = tables_[i];
    if (table.buckets.empty()) {
      table.buckets.resize(sizes_[i]);
      for (uint32_t earlier = 0; earlier <= added; ++earlier) Count(table, sizes_[i], earlier);
    } else {
      Count(table, sizes_[i], added);
    }
    if (!Fits(table, sizes_[i])) return false;
  }
  return true;
}

ParserTables::ParserTables()
    : elements_(kScannerBuckets, MirrorTable::Growth::Grows),
      uris_(kScannerBuckets, MirrorTable::Growth::Kept),
      prefixes_(kScannerBuckets, MirrorTable::Growth::Grows),
      domPool_(kDomPoolBuckets, MirrorTable::Growth::Fixed),
      sourceTreePool_(kSourceTreeBuckets, MirrorTable::Growth::Fixed, MirrorTable::Owner::Xalan) {}

bool ParserTables::IsNew(char kind, std::u16string_view text) {
  key_.assign(1, kind);
  key_.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
  return seen_.Insert(key_);
}

bool ParserTables::PlacePooled(std::u16string_view domName, std::u16string_view name) {
  const bool inDom = domPool_.Place(domName);
  return sourceTreePool_.Place(name) && inDom;
}

bool ParserTables::PlaceElement(std::u16string_view name) { return elements_.Place(name); }

bool ParserTables::PlaceName(std::u16string_view name) {
  bool fits = true;
  if (IsNew('w', name)) fits = PlacePooled(name, name);
  // With namespaces, both trees pool a qualified name's prefix and local name too. A document tree hashes the prefix
  // with the colon after it.
  const size_t colon = name.find(u':');
  if (colon == 0 || colon == std::u16string_view::npos) return fits;
  const std::u16string_view prefix = name.substr(0, colon);
  const std::u16string_view local = name.substr(colon + 1);
  if (IsNew('p', prefix)) fits = PlacePooled(name.substr(0, colon + 1), prefix) && fits;
  if (!local.empty() && IsNew('w', local)) fits = PlacePooled(local, local) && fits;
  return fits;
}

bool ParserTables::PlaceNamespace(std::u16string_view uri) { return !IsNew('u', uri) || uris_.Place(uri); }

void ParserTables::StartTag() {
  for (const uint8_t bucket : tagTouched_) tagBuckets_[bucket] = 0;
  tagTouched_.clear();
  tagAttributes_ = 0;
  tagNames_.Clear();
  tagShared_ = 0;
}

bool ParserTables::PlaceAttribute(std::u16string_view name) {
  bool fits = true;
  constexpr std::u16string_view kDeclaration = u"xmlns:";
  if (name.starts_with(kDeclaration)) {
    const std::u16string_view prefix = name.substr(kDeclaration.size());
    if (IsNew('x', prefix)) fits = prefixes_.Place(prefix);
  }
  return CountInTag(ParserHash(name)) && ShareInTag(name) && fits;
}

bool ParserTables::PlaceInTag(uint64_t hash, std::string_view name) {
  if (!CountInTag(hash)) return false;
  if (tagAttributes_ <= kUnsharedAttributes) return true;  // Widens only the names that ShareInTag weighs.
  widened_.assign(name.begin(), name.end());
  return ShareInTag(widened_);
}

bool ParserTables::CountInTag(uint64_t hash) {
  const auto bucket = static_cast<uint8_t>(hash % kScannerBuckets);
  if (tagBuckets_[bucket]++ == 0) tagTouched_.push_back(bucket);
  const double mean = static_cast<double>(++tagAttributes_) / static_cast<double>(kScannerBuckets);
  return tagBuckets_[bucket] <= MostInBucket(mean);
}

bool ParserTables::ShareInTag(std::u16string_view name) {
  if (tagAttributes_ <= kUnsharedAttributes) return true;
  tagShared_ += tagNames_.Add(name, kMostShared);
  const uint64_t shared = tagAttributes_ - kUnsharedAttributes;
  return tagShared_ <= kMostSharedInTag * (shared * (shared - 1) / 2) + kSharedInTagAllowance;
}

PooledValues::PooledValues() : pool_(kValueBuckets, MirrorTable::Growth::Fixed, MirrorTable::Owner::Xalan) {}

bool PooledValues::Place(std::u16string_view value) {
  const std::string_view bytes(reinterpret_cast<const char*>(value.data()), value.size() * sizeof(char16_t));
  return value.empty() || !seen_.Insert(bytes) || pool_.Place(value);
}

}  // namespace zqxml
