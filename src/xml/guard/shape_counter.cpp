#include "xml/guard/shape_counter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>
#include <utility>

#include "xml/transcode.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zqxml {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The characters that can end a name in a tag.
constexpr std::array<bool, 256> kEndsName = [] {
  std::array<bool, 256> table{};
  for (const char c : {' ', '\t', '\n', '\r', '/', '>', '=', '?'}) table[static_cast<uint8_t>(c)] = true;
  return table;
}();

// Line ends as XML reads them: CR, LF, and CR LF once. `afterCr` tells whether the byte before these was CR, and is
// then set for the next ones. Counts in blocks short enough for a byte to hold each block's count, which lets the
// compiler count sixteen or more bytes at once rather than widen every byte to a full counter.
uint64_t CountLineEnds(std::span<const uint8_t> bytes, bool& afterCr) {
  if (bytes.empty()) return 0;
  uint64_t lines = bytes[0] == '\r' || (bytes[0] == '\n' && !afterCr);
  for (size_t at = 1; at < bytes.size();) {
    const size_t blockEnd = at + std::min<size_t>(bytes.size() - at, 255);
    uint8_t count = 0;
    for (; at < blockEnd; ++at) {
      const uint8_t byte = bytes[at];
      count = static_cast<uint8_t>(count + ((byte == '\r') | ((byte == '\n') & (bytes[at - 1] != '\r'))));
    }
    lines += count;
  }
  afterCr = bytes.back() == '\r';
  return lines;
}

#if defined(__SSE2__)
constexpr size_t kBlock = 16;

// The bytes of a block that equal c, one bit each, the first byte lowest.
uint32_t Equal(__m128i block, char c) {
  return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(c))));
}

// Without the processor's own instruction, which not every x86-64 has, std::popcount calls a library function.
uint64_t CountBits(uint32_t bits) {
  bits -= (bits >> 1) & 0x55555555U;
  bits = (bits & 0x33333333U) + ((bits >> 2) & 0x33333333U);
  return (((bits + (bits >> 4)) & 0x0F0F0F0FU) * 0x01010101U) >> 24;
}

__m128i LoadBlock(const uint8_t* from) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)); }

const uint8_t* Find(const uint8_t* from, const uint8_t* end, char c) {
  for (; end - from >= static_cast<ptrdiff_t>(kBlock); from += kBlock) {
    const uint32_t found = Equal(LoadBlock(from), c);
    if (found != 0) return from + std::countr_zero(found);
  }
  return std::find(from, end, c);
}

// Every character that ends a name lies at or below '?', and most names have none: looks at sixteen bytes at once.
const uint8_t* FindNameEnd(const uint8_t* from, const uint8_t* end) {
  for (; end - from >= static_cast<ptrdiff_t>(kBlock); from += kBlock) {
    const __m128i block = LoadBlock(from);
    auto low = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(block, _mm_set1_epi8('?')), block)));
    for (; low != 0; low &= low - 1) {
      const uint8_t* const candidate = from + std::countr_zero(low);
      if (kEndsName[*candidate]) return candidate;
    }
  }
  return std::find_if(from, end, [](uint8_t byte) { return kEndsName[byte]; });
}

// Eight bytes at `from`, when they are ASCII, as the characters that they are, at `to`.
bool WidenWord(const uint8_t* from, char16_t* to) {
  uint64_t word = 0;
  std::memcpy(&word, from, sizeof word);
  if ((word & 0x8080808080808080U) != 0) return false;
  const __m128i units = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(word)), _mm_setzero_si128());
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to), units);
  return true;
}

// The characters of a name when its bytes are ASCII, into `out`, which has room for them. A name of eight bytes or
// more is read in words that may overlap, so that its length takes no loop of its own.
bool WidenAscii(const uint8_t* bytes, size_t size, char16_t* out) {
  size_t at = 0;
  for (; size - at >= kBlock; at += kBlock) {
    const __m128i block = LoadBlock(bytes + at);
    if (_mm_movemask_epi8(block) != 0) return false;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_unpacklo_epi8(block, _mm_setzero_si128()));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at + kBlock / 2), _mm_unpackhi_epi8(block, _mm_setzero_si128()));
  }
  if (size >= 8) {
    return (size - at <= 8 || WidenWord(bytes + at, out + at)) && WidenWord(bytes + size - 8, out + size - 8);
  }
  for (; at < size; ++at) {
    if (bytes[at] >= 0x80) return false;
    out[at] = bytes[at];
  }
  return true;
}
#else
const uint8_t* Find(const uint8_t* from, const uint8_t* end, char c) { return std::find(from, end, c); }

const uint8_t* FindNameEnd(const uint8_t* from, const uint8_t* end) {
  return std::find_if(from, end, [](uint8_t byte) { return kEndsName[byte]; });
}

bool WidenAscii(const uint8_t* bytes, size_t size, char16_t* out) {
  for (size_t at = 0; at < size; ++at) {
    if (bytes[at] >= 0x80) return false;
    out[at] = bytes[at];
  }
  return true;
}
#endif

}  // namespace

size_t ShapeCounter::Admit(std::span<const uint8_t> bytes) {
  const size_t admitted = form_.width == 1 ? CountBytes(bytes) : CountUnits(bytes);
  if (form_.width == 1) lines_ += CountLineEnds(bytes.first(admitted), afterCr_);
  if (!limit_.empty()) cut_ = limit_ + ", line: " + std::to_string(lines_ + 1);
  return admitted;
}

size_t ShapeCounter::CountBytes(std::span<const uint8_t> bytes) {
  for (size_t at = 0; at < bytes.size(); ++at) {
    if (state_ == State::Text) at = SkipPlainTags(bytes, at);
    if (!limit_.empty()) return at;
    at = SkipRun(bytes, at);
    if (at == bytes.size()) break;
    const uint8_t byte = bytes[at];
    if (!Step(byte, byte < 0x80 ? static_cast<char>(byte) : '_')) return at;
  }
  return bytes.size();
}

size_t ShapeCounter::CountUnits(std::span<const uint8_t> bytes) {
  const size_t width = form_.width;
  for (size_t at = 0; at < bytes.size();) {
    char32_t unit = 0;
    if (partialSize_ == 0 && bytes.size() - at >= width) {
      at = SkipUnitRun(bytes, at);
      if (bytes.size() - at < width) continue;
      unit = UnitAt(bytes.data() + at);
      at += width;
    } else {  // A unit split between two reads.
      partial_[partialSize_++] = bytes[at++];
      if (partialSize_ < width) continue;
      partialSize_ = 0;
      unit = UnitAt(partial_.data());
    }
    char c = unit < 0x80 ? static_cast<char>(unit) : '_';
    if (form_.lineEndsBeyondAscii && (unit == 0x85 || unit == 0x2028)) c = '\n';
    if (!Step(unit, c)) return at >= width ? at - width : 0;  // The start of a split unit was admitted already.
    CountLineEnd(unit);
  }
  return bytes.size();
}

// A unit that has been admitted. NEL and U+2028 end lines where the document's version makes them, and CR NEL is
// one line end as CR LF is.
void ShapeCounter::CountLineEnd(char32_t unit) {
  const bool afterCr = std::exchange(afterCr_, unit == '\r');
  const bool beyondAscii = form_.lineEndsBeyondAscii;
  if (unit == '\r' || (beyondAscii && unit == 0x2028)) {
    ++lines_;
  } else if (unit == '\n' || (beyondAscii && unit == 0x85)) {
    lines_ += afterCr ? 0 : 1;
  }
}

char32_t ShapeCounter::UnitAt(const uint8_t* bytes) const {
  char32_t unit = 0;
  for (size_t i = 0; i < form_.width; ++i) unit = (unit << 8) | bytes[form_.bigEndian ? i : form_.width - 1 - i];
  return unit;
}

// Passes over whole units up to the one character that can end the run, as SkipRun does for bytes, and counts the
// line ends that it passes.
size_t ShapeCounter::SkipUnitRun(std::span<const uint8_t> bytes, size_t at) {
  const size_t width = form_.width;
  if (state_ == State::ElementName || state_ == State::AttributeName || (state_ == State::Value && isNamespace_)) {
    const size_t from = at;
    for (; bytes.size() - at >= width; at += width) {
      const char32_t unit = UnitAt(bytes.data() + at);
      const bool ascii = unit < 0x80;
      if (state_ == State::Value ? unit == static_cast<uint8_t>(quote_) : ascii && kEndsName[unit]) break;
      if (form_.lineEndsBeyondAscii && (unit == 0x85 || unit == 0x2028)) break;
      if (nameStart_.View().size() < 6) nameStart_.Add(ascii ? static_cast<char>(unit) : '_');
    }
    name_.append(reinterpret_cast<const char*>(bytes.data() + from), at - from);
    if (at != from) afterCr_ = false;  // No line end is part of a name.
    return at;
  }
  char ends = '\0';
  if (state_ == State::Text) ends = '<';
  if (state_ == State::EndTag) ends = '>';
  if (state_ == State::Value) ends = quote_;
  if (ends == '\0' || form_.lineEndsBeyondAscii) return at;  // The others go through Step, unit by unit.
#if defined(__SSE2__)
  // The units as lanes of the processor's byte order, which is little-endian.
  const bool wide = form_.width == 4;
  const auto lane = [this, wide](char c) {
    return uint32_t{static_cast<uint8_t>(c)} << (form_.bigEndian ? (wide ? 24 : 8) : 0);
  };
  // One bit for each byte of the units that equal c.
  const auto units = [wide, lane](__m128i block, char c) {
    const __m128i match =
        wide ? _mm_set1_epi32(static_cast<int>(lane(c))) : _mm_set1_epi16(static_cast<short>(lane(c)));
    return static_cast<uint32_t>(
        _mm_movemask_epi8(wide ? _mm_cmpeq_epi32(block, match) : _mm_cmpeq_epi16(block, match)));
  };
  for (; bytes.size() - at >= kBlock; at += kBlock) {
    const __m128i block = LoadBlock(bytes.data() + at);
    const uint32_t found = units(block, ends);
    const auto stop = found != 0 ? static_cast<size_t>(std::countr_zero(found)) : kBlock;
    const uint32_t crs = units(block, '\r');
    const uint32_t afterCr = crs << width | (afterCr_ ? (1U << width) - 1 : 0);
    lines_ += CountBits((crs | (units(block, '\n') & ~afterCr)) & ((1U << stop) - 1)) / width;
    if (stop != 0) afterCr_ = (crs >> (stop - 1) & 1) != 0;
    if (found != 0) return at + stop;
  }
#endif
  for (; bytes.size() - at >= width; at += width) {
    const char32_t unit = UnitAt(bytes.data() + at);
    if (unit == static_cast<uint8_t>(ends)) return at;
    CountLineEnd(unit);
  }
  return at;
}

// Text and tags without attributes make most of a document: passes over them without going character by character.
// Stops where the rest of a tag is for Step, or where a limit is passed.
size_t ShapeCounter::SkipPlainTags(std::span<const uint8_t> bytes, size_t at) {
  const uint8_t* const end = bytes.data() + bytes.size();
  const uint8_t* next = bytes.data() + at;
  while (true) {
    const uint8_t* const open = Find(next, end, '<');
    if (end - open < 2) return static_cast<size_t>(open - bytes.data());
    const uint8_t* const from = open + 1;
    if (*from == '/') {
      const uint8_t* const close = Find(from, end, '>');
      if (close == end) return static_cast<size_t>(open - bytes.data());
      if (tables_.HasNamespaces()) tables_.EndElement();
      next = close + 1;
      continue;
    }
    if (*from == '!' || *from == '?' || kEndsName[*from]) return static_cast<size_t>(open - bytes.data());
    const uint8_t* const stop = FindNameEnd(from, end);
    const bool isEmpty = end - stop >= 2 && stop[0] == '/' && stop[1] == '>';
    if (stop == end || (*stop != '>' && !isEmpty)) return static_cast<size_t>(open - bytes.data());
    const std::string_view name(reinterpret_cast<const char*>(from), static_cast<size_t>(stop - from));
    if (!Record(name, NameKind::Element)) return static_cast<size_t>(open - bytes.data());
    if (tables_.HasNamespaces()) {
      tables_.StartTag();
      const std::string_view stopped = tables_.EndStartTag(isEmpty);
      if (!stopped.empty()) {
        element_.assign(name);
        Crowded(element_, NameKind::Element, stopped);
        return static_cast<size_t>(open - bytes.data());
      }
    }
    next = stop + (isEmpty ? 2 : 1);
  }
}

// Most bytes lie in runs that only one character can end: passes over such a run, up to that character, at once.
size_t ShapeCounter::SkipRun(std::span<const uint8_t> bytes, size_t at) {
  const uint8_t* const from = bytes.data() + at;
  const uint8_t* const end = bytes.data() + bytes.size();
  if (state_ == State::ElementName || state_ == State::AttributeName) {
    const uint8_t* const stop = FindNameEnd(from, end);
    Extend({from, stop});
    return at + static_cast<size_t>(stop - from);
  }
  if (state_ == State::Comment || state_ == State::CData || state_ == State::Pi) {
    // Only a '>' can close them, and only the two characters before it tell whether it does.
    const uint8_t* const stop = Find(from, end, '>');
    for (const uint8_t* last = stop - std::min<ptrdiff_t>(2, stop - from); last < stop; ++last) {
      beforePrevious_ = std::exchange(previous_, *last < 0x80 ? static_cast<char>(*last) : '_');
    }
    return at + static_cast<size_t>(stop - from);
  }
  char ends = '\0';
  if (state_ == State::Text) ends = '<';
  if (state_ == State::EndTag) ends = '>';
  if (state_ == State::Value) ends = quote_;
  if (ends == '\0') return at;
  const uint8_t* const stop = Find(from, end, ends);
  if (state_ == State::Value && isNamespace_) Extend({from, stop});  // A namespace's value is a name.
  return at + static_cast<size_t>(stop - from);
}

bool ShapeCounter::Step(char32_t unit, char c) {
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
    case State::EndTag:
      if (c == '>') {
        state_ = State::Text;
        tables_.EndElement();
      }
      return true;
    case State::DoctypeEnd:
    case State::SkipTag:
      if (c == '>') state_ = State::Text;
      return true;
    case State::PiTarget:
      if (!IsSpace(c) && c != '?') return Extend(unit, c);
      state_ = State::Pi;
      previous_ = beforePrevious_ = '\0';
      Closes(c, '\0', '\0');                                          // A '?' that ends the target may begin the end.
      return nameStart_.View() == "xml" || Record(NameKind::Target);  // The XML declaration.
    case State::Pi:
      if (Closes(c, '\0', '?')) state_ = State::Text;
      return true;
    case State::ElementName:
      if (!IsSpace(c) && c != '/' && c != '>') return Extend(unit, c);
      state_ = State::InTag;
      element_.assign(name_);
      tables_.StartTag();
      return Record(NameKind::Element) && InTag(unit, c);
    case State::InTag:
      return InTag(unit, c);
    case State::AttributeName:
      if (c == '=' || IsSpace(c) || c == '>' || c == '/') {
        // nameStart_ holds six characters at most, so that "xmlns" is all of the name.
        isNamespace_ = nameStart_.View() == "xmlns" || nameStart_.View() == "xmlns:";
        state_ = c == '=' ? State::BeforeValue : State::AfterAttributeName;
        return Record(NameKind::Attribute) && (c != '>' || InTag(unit, c));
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
      return !isNamespace_ || Record(NameKind::Namespace);
  }
  return true;
}

// Whether c ends what the last two characters began ('\0' matches any), in the states that need them.
bool ShapeCounter::Closes(char c, char first, char second) {
  const bool closes = c == '>' && (first == '\0' || beforePrevious_ == first) && previous_ == second;
  beforePrevious_ = std::exchange(previous_, c);
  return closes;
}

bool ShapeCounter::Open(char32_t unit, char c) {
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

bool ShapeCounter::Bang(char c) {
  if (c == '>') {
    state_ = State::Text;
    return true;
  }
  nameStart_.Add(c);
  for (const std::string_view opener : {"--", "[CDATA[", "DOCTYPE"}) {
    if (nameStart_.View() == opener) {
      state_ = opener == "--" ? State::Comment : opener == "DOCTYPE" ? State::Doctype : State::CData;
      previous_ = beforePrevious_ = '\0';  // The opener's characters cannot close it.
    }
    if (opener.starts_with(nameStart_.View())) return true;
  }
  state_ = State::SkipTag;
  return true;
}

bool ShapeCounter::InTag(char32_t unit, char c) {
  if (IsSpace(c) || c == '/') {
    state_ = State::InTag;
    closesItself_ = c == '/';
    return true;
  }
  if (c == '>') {
    state_ = State::Text;
    const std::string_view stopped = tables_.EndStartTag(std::exchange(closesItself_, false));
    return stopped.empty() || Crowded(element_, NameKind::Element, stopped);
  }
  closesItself_ = false;
  if (++attributes_ > kMaxAttributesPerElement) {
    return Stop("more than " + std::to_string(kMaxAttributesPerElement) + " attributes on one element");
  }
  state_ = State::AttributeName;
  name_.clear();
  nameStart_.clear();
  return Extend(unit, c);
}

bool ShapeCounter::Extend(char32_t unit, char c) {
  // In the order of the document's bytes, as a run of them is added.
  for (size_t i = 0; i < form_.width; ++i) {
    name_ += static_cast<char>(unit >> (8 * (form_.bigEndian ? form_.width - 1 - i : i)));
  }
  if (nameStart_.View().size() < 6) nameStart_.Add(c);
  return true;
}

void ShapeCounter::Extend(std::span<const uint8_t> run) {
  name_.append(reinterpret_cast<const char*>(run.data()), run.size());
  for (size_t i = 0; i < run.size() && nameStart_.View().size() < 6; ++i) {
    nameStart_.Add(run[i] < 0x80 ? static_cast<char>(run[i]) : '_');
  }
}

// A new element name, or a name of another kind.
bool ShapeCounter::RecordOther(std::string_view name, NameKind kind, bool isNew, uint32_t id) {
  if (isNew) {
    if (names_.size() > kMaxDistinctNames) {
      return Stop("more than " + std::to_string(kMaxDistinctNames) + " distinct names");
    }
    if (elementOf_.empty()) elementOf_.reserve(64);
    elementOf_.push_back(kNotAnElement);
  }
  const std::u16string_view characters = Characters(name);
  // Where the parsers' tables look the name up: as a name of the document, and as what it is here.
  bool fits = isNew ? tables_.PlaceName(characters) : tables_.UseName(id);
  if (kind == NameKind::Element) {
    elementOf_[id] = elementCount_++;
    fits = tables_.PlaceElement(id, characters) && fits;
  }
  if (kind == NameKind::Attribute) {
    if (!tables_.ScanTag(characters.size())) return Crowded(name, kind, "attributes too many for their names' length");
    fits = tables_.PlaceAttribute(characters) && fits;
  }
  if (kind == NameKind::Namespace) fits = tables_.PlaceNamespace(characters) && fits;
  return fits || Crowded(name, kind);
}

bool ShapeCounter::Crowded(std::string_view name, NameKind kind, std::string_view why) {
  const std::string_view where = kind == NameKind::Target ? "processing instruction" : "element";
  const std::string_view named = kind == NameKind::Attribute || kind == NameKind::Namespace ? element_ : name;
  return Stop(std::string(why) + ", at " + std::string(where) + " \"" + ToLocalLossy(Characters(named)) + "\"");
}

// A name's characters, as the parser's transcoder gives them.
std::u16string_view ShapeCounter::Characters(std::string_view name) {
  const auto* const bytes = reinterpret_cast<const uint8_t*>(name.data());
  if (form_.width == 1) {  // Most names are ASCII, which every charset reads alike.
    // The buffer only grows, so that it is not cleared for each name.
    if (characters_.size() < name.size()) {
      characters_.resize(std::max({name.size(), 2 * characters_.size(), kNameRoom}));
    }
    if (WidenAscii(bytes, name.size(), characters_.data())) return {characters_.data(), name.size()};
  }
  characters_.clear();
  const auto append = [this](char32_t c) { AppendUtf16(c, characters_); };
  if (form_.width > 1) {
    for (size_t at = 0; at + form_.width <= name.size(); at += form_.width) append(UnitAt(bytes + at));
    return characters_;
  }
  for (size_t at = 0; at < name.size();) {
    const uint8_t byte = bytes[at++];
    if (byte < 0x80 || form_.charset == ByteCharset::Latin1) {
      characters_ += byte;
    } else if (form_.charset == ByteCharset::Windows1252) {
      characters_ += FromWindows1252(byte);
    } else {
      // What does not decode the parser refuses by itself, whatever the guard makes of it.
      const std::optional<Utf8Character> decoded = DecodeUtf8(name.substr(at - 1));
      append(decoded ? decoded->character : U'\uFFFD');
      at += decoded ? decoded->size - 1 : 0;
    }
  }
  return characters_;
}

bool ShapeCounter::Stop(std::string what) {
  limit_ = std::move(what);
  return false;
}

}  // namespace zqxml
