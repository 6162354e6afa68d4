// Follows the markup of a document well enough to count what the shape limits bound.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "xml/guard/name_set.h"
#include "xml/guard/parser_tables.h"

namespace zqxml {

inline constexpr size_t kMaxAttributesPerElement = 256;

// Element, attribute and processing-instruction names and namespace names, each counted once.
inline constexpr size_t kMaxDistinctNames = 10000;

// The characters of single bytes: UTF-8 (which US-ASCII is part of), ISO-8859-1 or windows-1252.
enum class ByteCharset : uint8_t { Utf8, Latin1, Windows1252 };

// How code units make characters, as far as markup goes.
struct UnitForm {
  size_t width = 1;  // 1 for an encoding whose bytes below 0x80 are ASCII and occur in no other character.
  bool bigEndian = false;
  bool lineEndsBeyondAscii = false;         // NEL and U+2028 end lines, as in XML 1.1; only for a width above 1.
  ByteCharset charset = ByteCharset::Utf8;  // For a width of 1.
};

// A well-formed document is counted exactly; anything else the parser refuses on its own. A DOCTYPE is passed over as
// the parser passes over it. The XML declaration counts as nothing.
class ShapeCounter {
 public:
  // Its tables are made in `memory`, which must outlive it.
  ShapeCounter(UnitForm form, NameReader reader, std::pmr::memory_resource* memory)
      : form_(form), names_(memory), elementOf_(memory), tables_(reader, memory) {
    name_.reserve(kNameRoom);  // Grown at once to what most names need, rather than doubled from a few bytes.
  }

  // How many of these bytes the parser may have: all of them unless a limit is passed, which Cut() then describes. A
  // unit may be split between two calls.
  size_t Admit(std::span<const uint8_t> bytes);

  const std::string& Cut() const { return cut_; }

  size_t DistinctElementNames() const { return elementCount_; }

 private:
  // The first few characters of a text.
  class Start {
   public:
    void clear() { size_ = 0; }
    void Add(char c) {
      if (size_ < chars_.size()) chars_[size_++] = c;
    }
    std::string_view View() const { return {chars_.data(), size_}; }

   private:
    std::array<char, 8> chars_{};
    size_t size_ = 0;
  };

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

  size_t CountBytes(std::span<const uint8_t> bytes);
  size_t CountUnits(std::span<const uint8_t> bytes);
  char32_t UnitAt(const uint8_t* bytes) const;
  void CountLineEnd(char32_t unit);
  size_t SkipUnitRun(std::span<const uint8_t> bytes, size_t at);
  size_t SkipPlainTags(std::span<const uint8_t> bytes, size_t at);
  size_t SkipRun(std::span<const uint8_t> bytes, size_t at);
  bool Step(char32_t unit, char c);
  bool Closes(char c, char first, char second);
  bool Open(char32_t unit, char c);
  bool Bang(char c);
  bool InTag(char32_t unit, char c);
  bool Extend(char32_t unit, char c);
  void Extend(std::span<const uint8_t> run);
  enum class NameKind { Element, Attribute, Target, Namespace };

  bool Record(NameKind kind) { return Record(name_, kind); }
  // Most names are elements that have been seen before: one lookup, inlined, finds them.
  bool Record(std::string_view name, NameKind kind) {
    if (name.empty()) return true;
    const bool isNew = names_.Insert(name);
    const uint32_t id = names_.LastId();
    if (kind == NameKind::Element && !isNew && elementOf_[id] != kNotAnElement) {
      return tables_.UseElement(elementOf_[id]) || Crowded(name, kind);
    }
    return RecordOther(name, kind, isNew, id);
  }
  bool RecordOther(std::string_view name, NameKind kind, bool isNew, uint32_t id);
  // Stops with why, at the element that the name belongs to.
  bool Crowded(std::string_view name, NameKind kind,
               std::string_view why = "names that share one bucket of the parser's tables");
  std::u16string_view Characters(std::string_view name);
  bool Stop(std::string what);

  UnitForm form_;
  std::array<uint8_t, 4> partial_{};
  size_t partialSize_ = 0;

  State state_ = State::Text;
  char previous_ = '\0';
  char beforePrevious_ = '\0';
  char quote_ = '"';
  bool isNamespace_ = false;
  bool closesItself_ = false;  // After a '/' in a start tag.
  std::string name_;           // As its code units' bytes.
  Start nameStart_;            // The first characters of the name or of what follows "<!", as markup characters.
  size_t attributes_ = 0;
  static constexpr uint32_t kNotAnElement = UINT32_MAX;
  static constexpr size_t kNameRoom = 64;

  NameSet names_;
  std::pmr::vector<uint32_t>
      elementOf_;  // For each name, its number among the element names, which the parser keeps apart.
  uint32_t elementCount_ = 0;
  ParserTables tables_;
  std::u16string characters_;
  std::string element_;   // The name of the element whose tag is being read, as name_.
  uint64_t lines_ = 0;    // Line ends admitted.
  bool afterCr_ = false;  // The last unit admitted was CR.
  std::string limit_;
  std::string cut_;
};

}  // namespace zqxml
