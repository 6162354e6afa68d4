#include "xml/shape_guard.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/exception.h"

namespace zqxml {
namespace {

// How the bytes make characters, as far as markup goes: the parser's own first guess, from the first four bytes.
struct Encoding {
  size_t width = 1;
  bool bigEndian = false;
  bool ebcdic = false;
};

Encoding Probe(std::span<const uint8_t> first) {
  const auto starts = [first](std::initializer_list<uint8_t> bytes) {
    return first.size() >= bytes.size() && std::equal(bytes.begin(), bytes.end(), first.begin());
  };
  if (starts({0x00, 0x00, 0xFE, 0xFF}) || starts({0x00, 0x00, 0x00, 0x3C})) return {4, true};
  if (starts({0xFF, 0xFE, 0x00, 0x00}) || starts({0x3C, 0x00, 0x00, 0x00})) return {4, false};
  if (starts({0xFE, 0xFF}) || starts({0x00, 0x3C, 0x00, 0x3F})) return {2, true};
  if (starts({0xFF, 0xFE}) || starts({0x3C, 0x00, 0x3F, 0x00})) return {2, false};
  if (starts({0x4C, 0x6F, 0xA7, 0x94})) return {1, false, true};
  return {};
}

// The markup characters in EBCDIC, whose code pages agree on all of them but the brackets (these are IBM037's).
constexpr std::array<char, 256> kFromEbcdic = [] {
  std::array<char, 256> table{};
  table.fill('_');
  const std::pair<uint8_t, char> markup[] = {
      {0x4C, '<'}, {0x6E, '>'}, {0x7E, '='}, {0x7F, '"'}, {0x7D, '\''}, {0x61, '/'},  {0x6F, '?'},  {0x60, '-'},
      {0x5A, '!'}, {0xBA, '['}, {0xBB, ']'}, {0x40, ' '}, {0x05, '\t'}, {0x25, '\n'}, {0x15, '\n'}, {0x0D, '\r'},
      {0xC1, 'A'}, {0xC3, 'C'}, {0xC4, 'D'}, {0xC5, 'E'}, {0xD6, 'O'},  {0xD7, 'P'},  {0xE3, 'T'},  {0xE8, 'Y'},
      {0x83, 'c'}, {0xC9, 'I'}, {0x94, 'm'}, {0xA7, 'x'}, {0x93, 'l'},  {0x95, 'n'},  {0xA2, 's'},  {0x7A, ':'},
  };
  for (const auto& [byte, character] : markup) table[byte] = character;
  return table;
}();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The characters that can end a name in a tag.
constexpr std::array<bool, 256> kEndsName = [] {
  std::array<bool, 256> table{};
  for (const char c : {' ', '\t', '\n', '\r', '/', '>', '=', '?'}) table[static_cast<uint8_t>(c)] = true;
  return table;
}();

// Eight bytes read as one word, the first of them as its lowest byte, so that a scan can look at all eight at once.
uint64_t LoadWord(const uint8_t* bytes) {
  uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

constexpr uint64_t kEachByte = 0x0101010101010101U;

uint64_t LoadHalfWord(const uint8_t* bytes) {
  uint32_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap32(word);
  return word;
}

// Fewer than eight bytes as LoadWord would give them, without reading past them: two loads that may overlap.
uint64_t Pack(const uint8_t* bytes, size_t size) {
  if (size >= 4) return LoadHalfWord(bytes) | LoadHalfWord(bytes + size - 4) << (8 * (size - 4));
  if (size == 0) return 0;
  const auto at = [bytes](size_t i) { return static_cast<uint64_t>(bytes[i]) << (8 * i); };
  return at(0) | at(size / 2) | at(size - 1);
}

// Sets the high bit of each byte below `limit` (at most 0x80). The subtraction's borrow can also mark a byte above one
// that is below, but never below it, so the lowest mark is exact and every byte below is marked.
uint64_t BytesBelow(uint64_t word, uint8_t limit) { return (word - kEachByte * limit) & ~word & (kEachByte * 0x80); }

// Where the lowest mark lies.
size_t FirstByte(uint64_t marks) { return static_cast<size_t>(std::countr_zero(marks)) / 8; }

// Counts in blocks short enough for a byte to hold each block's count, which lets the compiler count sixteen or more
// bytes at once rather than widen every byte to a full counter.
uint64_t CountNewlines(std::span<const uint8_t> bytes) {
  uint64_t lines = 0;
  for (size_t at = 0; at < bytes.size();) {
    const size_t blockEnd = at + std::min<size_t>(bytes.size() - at, 255);
    uint8_t count = 0;
    for (; at < blockEnd; ++at) count = static_cast<uint8_t>(count + (bytes[at] == '\n'));
    lines += count;
  }
  return lines;
}

// A name's length with its first and last eight bytes: the whole of any name of up to sixteen bytes, which most are.
struct NameKey {
  uint64_t first = 0;
  uint64_t last = 0;
  size_t size = 0;  // Zero in a free slot, as no name is empty.

  NameKey() = default;

  // Whole loads: copying fewer bytes than a word into a key and then reading it as one stalls the processor.
  explicit NameKey(std::string_view name) : size(name.size()) {
    const auto* const bytes = reinterpret_cast<const uint8_t*>(name.data());
    first = size >= 8 ? LoadWord(bytes) : Pack(bytes, size);
    if (size > 8) last = LoadWord(bytes + size - 8);
  }

  bool operator==(const NameKey&) const = default;

  bool IsWhole() const { return size <= 16; }
};

// The distinct names of a document. Nearly every name has been seen before, so finding one must be cheap: an open table
// of keys, probed from the hash to the next free slot, finds a short name without reading any stored text.
class NameSet {
 public:
  // Adds the name, and tells whether it was new.
  bool Insert(std::string_view name) {
    if (slots_.empty()) Grow();
    const NameKey key(name);
    const size_t hash = Hash(key, name);
    Slot* slot = &Find(key, hash, name);
    if (slot->key.size != 0) return false;
    if (2 * (count_ + 1) > slots_.size()) {
      Grow();
      slot = &Find(key, hash, name);
    }
    if (!key.IsWhole()) {
      slot->longName = longNames_.size();
      longNames_.emplace_back(name);
    }
    slot->key = key;
    ++count_;
    return true;
  }

  size_t size() const { return count_; }

 private:
  struct Slot {
    NameKey key;
    size_t longName = 0;  // Where the text of a name that its key does not hold lies.
  };

  // The middle of a long name counts too, or a document could give all its names one hash.
  static size_t Hash(const NameKey& key, std::string_view name) {
    uint64_t mixed =
        (key.first * 0x9E3779B97F4A7C15U) ^ (key.last * 0xC2B2AE3D27D4EB4FU) ^ (key.size * 0x165667B19E3779F9U);
    if (!key.IsWhole()) mixed ^= std::hash<std::string_view>()(name) * 0x9E3779B97F4A7C15U;
    return static_cast<size_t>(mixed >> 32);  // The best mixed bits.
  }

  // The name's slot, or the free one where it belongs. The table is never more than half full.
  Slot& Find(const NameKey& key, size_t hash, std::string_view name) {
    const size_t mask = slots_.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
      Slot& slot = slots_[at];
      if (slot.key.size == 0 || (slot.key == key && (key.IsWhole() || longNames_[slot.longName] == name))) return slot;
    }
  }

  void Grow() {
    std::vector<Slot> slots(std::max<size_t>(256, 2 * slots_.size()));
    const size_t mask = slots.size() - 1;
    for (const Slot& slot : slots_) {
      if (slot.key.size == 0) continue;
      const std::string_view name = slot.key.IsWhole() ? std::string_view() : longNames_[slot.longName];
      size_t at = Hash(slot.key, name) & mask;
      while (slots[at].key.size != 0) at = (at + 1) & mask;
      slots[at] = slot;
    }
    slots_ = std::move(slots);
  }

  std::vector<Slot> slots_;  // A power of two of them.
  std::vector<std::string> longNames_;
  size_t count_ = 0;
};

// Follows the markup of a document well enough to count what the limits bound. A well-formed document is counted
// exactly; anything else the parser refuses on its own. A DOCTYPE is passed over as the parser passes over it.
class ShapeCounter {
 public:
  explicit ShapeCounter(std::optional<Encoding> encoding) : encoding_(encoding) {}

  // How many of these bytes the parser may have: all of them unless a limit is passed, which Cut() then describes.
  size_t Admit(std::span<const uint8_t> bytes) {
    size_t used = 0;
    if (!encoding_) {
      while (probeSize_ < probe_.size() && used < bytes.size()) probe_[probeSize_++] = bytes[used++];
      if (probeSize_ < probe_.size()) return bytes.size();
      encoding_ = Probe(probe_);
      Count(probe_);  // Too short to pass a limit.
    }
    return used + Count(bytes.subspan(used));
  }

  const std::string& Cut() const { return cut_; }

 private:
  enum class State {
    Text,
    Open,
    Bang,
    Comment,
    CData,
    Doctype,
    DoctypeSubset,
    DoctypeEnd,
    PiTarget,
    Pi,
    EndTag,
    ElementName,
    InTag,
    AttributeName,
    AfterAttributeName,
    BeforeValue,
    Value,
    SkipTag,
  };

  size_t Count(std::span<const uint8_t> bytes) {
    const size_t admitted = CountUnits(bytes);
    if (encoding_->width == 1 && !encoding_->ebcdic) {
      lines_ += CountNewlines(bytes.first(admitted));
    }
    if (!limit_.empty()) cut_ = limit_ + ", line: " + std::to_string(lines_ + 1);
    return admitted;
  }

  size_t CountUnits(std::span<const uint8_t> bytes) {
    if (encoding_->width == 1) {
      for (size_t at = 0; at < bytes.size(); ++at) {
        if (!encoding_->ebcdic && state_ == State::Text) at = SkipPlainTags(bytes, at);
        if (!limit_.empty()) return at;
        if (!encoding_->ebcdic) at = SkipRun(bytes, at);
        if (at == bytes.size()) break;
        const uint8_t byte = bytes[at];
        const char c = encoding_->ebcdic ? kFromEbcdic[byte] : byte < 0x80 ? static_cast<char>(byte) : '_';
        if (!Step(byte, c)) return at;
      }
      return bytes.size();
    }
    // A character's bytes may be split between two reads.
    for (size_t at = 0; at < bytes.size(); ++at) {
      partial_[partialSize_++] = bytes[at];
      if (partialSize_ < encoding_->width) continue;
      partialSize_ = 0;
      char32_t unit = 0;
      for (size_t i = 0; i < encoding_->width; ++i) {
        const size_t index = encoding_->bigEndian ? i : encoding_->width - 1 - i;
        unit = (unit << 8) | partial_[index];
      }
      if (!Step(unit, unit < 0x80 ? static_cast<char>(unit) : '_')) return at + 1 - encoding_->width;
    }
    return bytes.size();
  }

  // Text and tags without attributes make most of a document: passes over them without going character by character.
  // Stops where the rest of a tag is for Step, or where a limit is passed.
  size_t SkipPlainTags(std::span<const uint8_t> bytes, size_t at) {
    const uint8_t* const end = bytes.data() + bytes.size();
    const uint8_t* next = bytes.data() + at;
    while (true) {
      const uint8_t* const open = Find(next, end, '<');
      if (end - open < 2) return static_cast<size_t>(open - bytes.data());
      const uint8_t* const from = open + 1;
      if (*from == '/') {
        const uint8_t* const close = Find(from, end, '>');
        if (close == end) return static_cast<size_t>(open - bytes.data());
        next = close + 1;
        continue;
      }
      if (*from == '!' || *from == '?' || kEndsName[*from]) return static_cast<size_t>(open - bytes.data());
      const uint8_t* const stop = FindNameEnd(from, end);
      const bool isEmpty = end - stop >= 2 && stop[0] == '/' && stop[1] == '>';
      if (stop == end || (*stop != '>' && !isEmpty)) return static_cast<size_t>(open - bytes.data());
      if (!Record({reinterpret_cast<const char*>(from), static_cast<size_t>(stop - from)})) {
        return static_cast<size_t>(open - bytes.data());
      }
      next = stop + (isEmpty ? 2 : 1);
    }
  }

  // Most bytes lie in runs that only one character can end: passes over such a run, up to that character, at once.
  size_t SkipRun(std::span<const uint8_t> bytes, size_t at) {
    const uint8_t* const from = bytes.data() + at;
    const uint8_t* const end = bytes.data() + bytes.size();
    if (state_ == State::ElementName || state_ == State::AttributeName) {
      const uint8_t* const stop = FindNameEnd(from, end);
      Extend({from, stop});
      return at + static_cast<size_t>(stop - from);
    }
    char ends = '\0';
    if (state_ == State::Text) ends = '<';
    if (state_ == State::EndTag) ends = '>';
    if (state_ == State::Value && !isNamespace_) ends = quote_;  // A namespace's value is a name.
    if (ends == '\0') return at;
    const uint8_t* const stop = Find(from, end, ends);
    return at + static_cast<size_t>(stop - from);
  }

  // Runs are often short, and a call to memchr costs more than looking at a few words of eight bytes.
  static const uint8_t* Find(const uint8_t* from, const uint8_t* end, char c) {
    const uint64_t pattern = kEachByte * static_cast<uint8_t>(c);
    for (int words = 0; words < 4; ++words, from += 8) {
      if (end - from < 8) return std::find(from, end, c);
      const uint64_t found = BytesBelow(LoadWord(from) ^ pattern, 1);
      if (found != 0) return from + FirstByte(found);
    }
    const void* const found = std::memchr(from, c, static_cast<size_t>(end - from));
    return found == nullptr ? end : static_cast<const uint8_t*>(found);
  }

  // Every character that ends a name lies below '@', and most names have none: passes over eight bytes at a time.
  static const uint8_t* FindNameEnd(const uint8_t* from, const uint8_t* end) {
    for (; end - from >= 8; from += 8) {
      for (uint64_t low = BytesBelow(LoadWord(from), '@'); low != 0; low &= low - 1) {
        const uint8_t* const candidate = from + FirstByte(low);
        if (kEndsName[*candidate]) return candidate;
      }
    }
    return std::find_if(from, end, [](uint8_t byte) { return kEndsName[byte]; });
  }

  bool Step(char32_t unit, char c) {
    if (c == '\n' && (encoding_->width > 1 || encoding_->ebcdic)) ++lines_;  // Count counts the others at once.
    switch (state_) {
      case State::Text:
        if (c == '<') state_ = State::Open;
        return true;
      case State::Open:
        return Open(unit, c);
      case State::Bang:
        return Bang(c);
      case State::Comment:
        if (Closes(c, '-', '-')) state_ = State::Text;
        return true;
      case State::CData:
        if (Closes(c, ']', ']')) state_ = State::Text;
        return true;
      case State::Doctype:
        if (c == '[') state_ = State::DoctypeSubset;
        if (c == '>') state_ = State::Text;
        return true;
      case State::DoctypeSubset:
        if (c == ']') state_ = State::DoctypeEnd;
        return true;
      case State::DoctypeEnd:
      case State::EndTag:
      case State::SkipTag:
        if (c == '>') state_ = State::Text;
        return true;
      case State::PiTarget:
        if (!IsSpace(c) && c != '?') return Extend(unit, c);
        state_ = State::Pi;
        previous_ = beforePrevious_ = '\0';
        Closes(c, '\0', '\0');  // A '?' that ends the target may begin the end.
        return Record();
      case State::Pi:
        if (Closes(c, '\0', '?')) state_ = State::Text;
        return true;
      case State::ElementName:
        if (!IsSpace(c) && c != '/' && c != '>') return Extend(unit, c);
        state_ = c == '>' ? State::Text : State::InTag;
        return Record();
      case State::InTag:
        return InTag(unit, c);
      case State::AttributeName:
        if (c == '=' || IsSpace(c) || c == '>' || c == '/') {
          isNamespace_ = name_.size() == 5 ? nameStart_ == "xmlns" : nameStart_ == "xmlns:";
          state_ = c == '=' ? State::BeforeValue : c == '>' ? State::Text : State::AfterAttributeName;
          return Record();
        }
        return Extend(unit, c);
      case State::AfterAttributeName:
        if (c == '=') state_ = State::BeforeValue;
        if (c == '=' || IsSpace(c)) return true;
        return InTag(unit, c);
      case State::BeforeValue:
        if (c == '"' || c == '\'') {
          quote_ = c;
          state_ = State::Value;
          name_.clear();
          return true;
        }
        if (IsSpace(c)) return true;
        return InTag(unit, c);
      case State::Value:
        if (c != quote_) {
          if (isNamespace_) Extend(unit, c);
          return true;
        }
        state_ = State::InTag;
        return !isNamespace_ || Record();
    }
    return true;
  }

  // Whether c ends what the last two characters began ('\0' matches any), in the states that need them.
  bool Closes(char c, char first, char second) {
    const bool closes = c == '>' && (first == '\0' || beforePrevious_ == first) && previous_ == second;
    beforePrevious_ = std::exchange(previous_, c);
    return closes;
  }

  bool Open(char32_t unit, char c) {
    name_.clear();
    nameStart_.clear();
    if (c == '/') {
      state_ = State::EndTag;
    } else if (c == '?') {
      state_ = State::PiTarget;
    } else if (c == '!') {
      state_ = State::Bang;
    } else {
      state_ = State::ElementName;
      attributes_ = 0;
      return Extend(unit, c);
    }
    return true;
  }

  bool Bang(char c) {
    if (c == '>') {
      state_ = State::Text;
      return true;
    }
    nameStart_ += c;
    for (const std::string_view opener : {"--", "[CDATA[", "DOCTYPE"}) {
      if (nameStart_ == opener) {
        state_ = opener == "--" ? State::Comment : opener == "DOCTYPE" ? State::Doctype : State::CData;
        previous_ = beforePrevious_ = '\0';  // The opener's characters cannot close it.
      }
      if (opener.starts_with(nameStart_)) return true;
    }
    state_ = State::SkipTag;
    return true;
  }

  bool InTag(char32_t unit, char c) {
    if (IsSpace(c) || c == '/') {
      state_ = State::InTag;
      return true;
    }
    if (c == '>') {
      state_ = State::Text;
      return true;
    }
    if (++attributes_ > kMaxAttributesPerElement) {
      return Stop("more than " + std::to_string(kMaxAttributesPerElement) + " attributes on one element");
    }
    state_ = State::AttributeName;
    name_.clear();
    nameStart_.clear();
    return Extend(unit, c);
  }

  bool Extend(char32_t unit, char c) {
    for (size_t i = encoding_->width; i-- > 0;) name_ += static_cast<char>(unit >> (8 * i));
    if (nameStart_.size() < 6) nameStart_ += c;
    return true;
  }

  void Extend(std::span<const uint8_t> run) {
    name_.append(reinterpret_cast<const char*>(run.data()), run.size());
    for (size_t i = 0; i < run.size() && nameStart_.size() < 6; ++i) {
      nameStart_ += run[i] < 0x80 ? static_cast<char>(run[i]) : '_';
    }
  }

  bool Record() { return Record(name_); }

  bool Record(std::string_view name) {
    if (name.empty() || !names_.Insert(name) || names_.size() <= kMaxDistinctNames) return true;
    return Stop("more than " + std::to_string(kMaxDistinctNames) + " distinct names");
  }

  bool Stop(std::string what) {
    limit_ = std::move(what);
    return false;
  }

  std::optional<Encoding> encoding_;
  std::array<uint8_t, 4> probe_{};
  size_t probeSize_ = 0;
  std::array<uint8_t, 4> partial_{};
  size_t partialSize_ = 0;

  State state_ = State::Text;
  char previous_ = '\0';
  char beforePrevious_ = '\0';
  char quote_ = '"';
  bool isNamespace_ = false;
  std::string name_;       // As its bytes
  std::string nameStart_;  // The first characters of the name or of what follows "<!", as markup characters.
  size_t attributes_ = 0;
  NameSet names_;
  uint64_t lines_ = 0;
  std::string limit_;
  std::string cut_;
};

class GuardedStream final : public xercesc::BinInputStream {
 public:
  GuardedStream(std::unique_ptr<xercesc::BinInputStream> stream, std::optional<Encoding> encoding,
                GuardedSource::Verdict& verdict)
      : stream_(std::move(stream)), counter_(encoding), verdict_(verdict) {}

  XMLFilePos curPos() const override { return position_; }
  const XMLCh* getContentType() const override { return stream_->getContentType(); }

  // The parser reports a document cut short as ill-formed, and ThrowIfCut then says why. An exception from here would
  // make Xerces leak.
  XMLSize_t readBytes(XMLByte* buffer, XMLSize_t capacity) override {
    if (verdict_.outOfMemory || !verdict_.limit.empty()) return 0;
    const XMLSize_t count = stream_->readBytes(buffer, capacity);
    size_t admitted = 0;
    try {
      admitted = counter_.Admit({buffer, count});
      if (admitted < count) verdict_.limit = counter_.Cut();
    } catch (const std::bad_alloc&) {
      verdict_.outOfMemory = true;
    }
    position_ += admitted;
    return admitted;
  }

 private:
  std::unique_ptr<xercesc::BinInputStream> stream_;
  ShapeCounter counter_;
  GuardedSource::Verdict& verdict_;
  XMLFilePos position_ = 0;
};

}  // namespace

GuardedSource::GuardedSource(const xercesc::InputSource& source) : source_(source) {
  setSystemId(source.getSystemId());
  setPublicId(source.getPublicId());
  setEncoding(source.getEncoding());
  setIssueFatalErrorIfNotFound(source.getIssueFatalErrorIfNotFound());
}

xercesc::BinInputStream* GuardedSource::makeStream() const {
  std::unique_ptr<xercesc::BinInputStream> stream(source_.makeStream());
  if (!stream) return nullptr;
  verdict_ = {};
  std::optional<Encoding> encoding;
  // The only encoding that the library imposes on a source: UTF-16 in the byte order of the machine.
  if (xercesc::XMLString::equals(source_.getEncoding(), xercesc::XMLUni::fgXMLChEncodingString)) {
    encoding = Encoding{2, std::endian::native == std::endian::big};
  }
  return new GuardedStream(std::move(stream), encoding, verdict_);
}

void GuardedSource::ThrowIfCut() const {
  if (verdict_.outOfMemory) throw std::bad_alloc();
  if (!verdict_.limit.empty()) throw ZQXMLException(Message::XmlFailure, verdict_.limit);
}

}  // namespace zqxml
