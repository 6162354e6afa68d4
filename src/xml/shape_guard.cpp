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
#include <unordered_set>
#include <utility>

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
      lines_ +=
          static_cast<uint64_t>(std::count(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(admitted), '\n'));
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
      const uint8_t* const stop = std::find_if(from, end, [](uint8_t byte) { return kEndsName[byte]; });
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
      const uint8_t* const stop = std::find_if(from, end, [](uint8_t byte) { return kEndsName[byte]; });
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

  // Runs are often short, and a call to memchr costs more than looking at a few bytes.
  static const uint8_t* Find(const uint8_t* from, const uint8_t* end, char c) {
    const uint8_t* const near = from + std::min<ptrdiff_t>(end - from, 16);
    for (; from < near; ++from) {
      if (*from == static_cast<uint8_t>(c)) return from;
    }
    const void* const found = std::memchr(from, c, static_cast<size_t>(end - from));
    return found == nullptr ? end : static_cast<const uint8_t*>(found);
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

  // From the length and the first and last eight bytes: enough to tell apart the names that a document uses most.
  static uint64_t QuickHash(std::string_view name) {
    uint64_t first = 0;
    uint64_t last = 0;
    std::memcpy(&first, name.data(), std::min<size_t>(name.size(), 8));
    if (name.size() > 8) std::memcpy(&last, name.data() + name.size() - 8, 8);
    return ((first * 0x9E3779B97F4A7C15U) ^ (last * 0xC2B2AE3D27D4EB4FU) ^ name.size()) >> 40;
  }

  // Most names recur, so a small cache of those seen last spares the hashing of most.
  bool Record() { return Record(name_); }

  bool Record(std::string_view name) {
    if (name.empty()) return true;
    const std::string*& cached = recent_[QuickHash(name) % recent_.size()];
    if (cached != nullptr && *cached == name) return true;
    auto stored = names_.find(name);
    const bool isNew = stored == names_.end();
    if (isNew) stored = names_.emplace(name).first;
    cached = &*stored;  // Elements of an unordered set stay where they are.
    if (!isNew || names_.size() <= kMaxDistinctNames) return true;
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
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };
  std::unordered_set<std::string, NameHash, std::equal_to<>> names_;
  std::array<const std::string*, 1024> recent_{};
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
