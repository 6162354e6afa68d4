// A reader goes only so deep, so a writer refuses to go deeper, or what it writes would not read back. Each reader
// counts depth in its own way, and writers count as the reader of their document does.
#pragma once

#include <cstdint>
#include <string_view>

#include "keywords/keywords.h"
#include "util/depth_limits.h"

namespace zqxml {

// How deep a reader is inside an element, and how deep it may go. Throws Message::ElementNotAllowed, naming the
// element and the limit, for an element that would take it deeper.
class ReaderDepth {
 public:
  // Inside an element of a definition, where that many handlers are open.
  static constexpr ReaderDepth InDefinition(uint32_t openHandlers) { return {openHandlers, kMaxOpenHandlers, true}; }

  // Around the holder of a condition in an entry call. That reader counts nodes, operands and query values, one inside
  // the other, the holder's node among them.
  static constexpr ReaderDepth AroundEntryCondition() { return {0, kMaxQualifierDepth, false}; }

  // Inside an element that every reader counts: a node, an operand, a query value or a source.
  ReaderDepth Enter(std::string_view name) const { return Deeper(name, 1); }
  ReaderDepth Enter(Token name) const { return Enter(KeywordName(name)); }

  // Inside an element that only the definition reader counts: it has a handler of its own there, and the entry call
  // reader takes it as part of its node or operand.
  ReaderDepth EnterStructure(Token name) const { return Deeper(KeywordName(name), countsEveryStructure_ ? 1 : 0); }

 private:
  constexpr ReaderDepth(uint32_t reached, uint32_t limit, bool countsEveryStructure)
      : reached_(reached), limit_(limit), countsEveryStructure_(countsEveryStructure) {}

  ReaderDepth Deeper(std::string_view name, uint32_t levels) const;

  uint32_t reached_;
  uint32_t limit_;
  bool countsEveryStructure_;
};

// The handlers open inside the elements of definitions that hold conditions and sources of values.
inline constexpr ReaderDepth kInObject = ReaderDepth::InDefinition(2);       // root, object
inline constexpr ReaderDepth kInFormPart = ReaderDepth::InDefinition(3);     // root, form, join or archive or audit
inline constexpr ReaderDepth kInAction = ReaderDepth::InDefinition(4);       // root, object, action list, action
inline constexpr ReaderDepth kInFieldOfForm = ReaderDepth::InDefinition(4);  // root, form or VUI, field list, field

}  // namespace zqxml
