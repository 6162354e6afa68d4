#include "xml/shape_counter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>
#include <utility>

#include "xml/words.h"

namespace zqxml {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The characters that can end a name in a tag.
constexpr std::array<bool, 256> kEndsName = [] {
  std::array<bool, 256> table{};
  for (const char c : {' ', '\t', '\n', '\r', '/', '>', '=', '?'}) table[static_cast<uint8_t>(c)] = true;
  return table;
}();

constexpr uint64_t kEachByte = 0x0101010101010101U;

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

// Runs are often short, and a call to memchr costs more than looking at a few words of eight bytes.
const uint8_t* Find(const uint8_t* from, const uint8_t* end, char c) {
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
const uint8_t* FindNameEnd(const uint8_t* from, const uint8_t* end) {
  for (; end - from >= 8; from += 8) {
    for (uint64_t low = BytesBelow(LoadWord(from), '@'); low != 0; low &= low - 1) {
      const uint8_t* const candidate = from + FirstByte(low);
      if (kEndsName[*candidate]) return candidate;
    }
  }
  return std::find_if(from, end, [](uint8_t byte) { return kEndsName[byte]; });
}

}  // namespace

size_t ShapeCounter::Admit(std::span<const uint8_t> bytes) {
  const size_t admitted = form_.width == 1 ? CountBytes(bytes) : CountUnits(bytes);
  if (form_.width == 1) lines_ += CountNewlines(bytes.first(admitted));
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
  for (size_t at = 0; at < bytes.size(); ++at) {
    partial_[partialSize_++] = bytes[at];
    if (partialSize_ < form_.width) continue;
    partialSize_ = 0;
    char32_t unit = 0;
    for (size_t i = 0; i < form_.width; ++i) unit = (unit << 8) | partial_[form_.bigEndian ? i : form_.width - 1 - i];
    char c = unit < 0x80 ? static_cast<char>(unit) : '_';
    if (form_.lineEndsBeyondAscii && (unit == 0x85 || unit == 0x2028)) c = '\n';
    if (!Step(unit, c)) return at + 1 - form_.width;
  }
  return bytes.size();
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
size_t ShapeCounter::SkipRun(std::span<const uint8_t> bytes, size_t at) {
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

bool ShapeCounter::Step(char32_t unit, char c) {
  if (c == '\n' && form_.width > 1) ++lines_;  // Admit counts the others at once.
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
      Closes(c, '\0', '\0');                   // A '?' that ends the target may begin the end.
      return nameStart_ == "xml" || Record();  // The XML declaration.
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
        // nameStart_ holds six characters at most, so that "xmlns" is all of the name.
        isNamespace_ = nameStart_ == "xmlns" || nameStart_ == "xmlns:";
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

bool ShapeCounter::InTag(char32_t unit, char c) {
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

bool ShapeCounter::Extend(char32_t unit, char c) {
  for (size_t i = form_.width; i-- > 0;) name_ += static_cast<char>(unit >> (8 * i));
  if (nameStart_.size() < 6) nameStart_ += c;
  return true;
}

void ShapeCounter::Extend(std::span<const uint8_t> run) {
  name_.append(reinterpret_cast<const char*>(run.data()), run.size());
  for (size_t i = 0; i < run.size() && nameStart_.size() < 6; ++i) {
    nameStart_ += run[i] < 0x80 ? static_cast<char>(run[i]) : '_';
  }
}

bool ShapeCounter::Record() { return Record(name_); }

bool ShapeCounter::Record(std::string_view name) {
  if (name.empty() || !names_.Insert(name) || names_.size() <= kMaxDistinctNames) return true;
  return Stop("more than " + std::to_string(kMaxDistinctNames) + " distinct names");
}

bool ShapeCounter::Stop(std::string what) {
  limit_ = std::move(what);
  return false;
}

}  // namespace zqxml
