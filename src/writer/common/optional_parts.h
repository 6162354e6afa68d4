// Elements that are left out when the caller has nothing to put in them.
#pragma once

#include <cstdint>

#include "structs/items.h"
#include "xml/element.h"

namespace zqxml {

// For the few parts that are written even when they are absent.
template <class Part>
Part OrEmpty(const Part* part) {
  return part != nullptr ? *part : Part{};
}

template <class List>
bool HasItems(const List* list) {
  return list != nullptr && !Items(*list).empty();
}

inline void AddIfNotEmpty(Element parent, Token name, Text text) {
  if (!text.IsEmpty()) parent.AddText(name, text);
}

// Only null is absent: an empty text gets its element.
inline void AddIfGiven(Element parent, Token name, const char* text) {
  if (text != nullptr) parent.AddText(name, text);
}

inline void AddSignedIfGiven(Element parent, Token name, const uint32_t* number) {
  if (number != nullptr) parent.AddSigned(name, *number);
}

inline void AddFlagIfGiven(Element parent, Token name, const uint32_t* flag) {
  if (flag != nullptr) parent.AddFlag(name, *flag != 0);
}

inline void AddDateTimeIfGiven(Element parent, Token name, const uint32_t* seconds) {
  if (seconds != nullptr) parent.AddDateTime(name, *seconds);
}

inline void AddKeywordIfGiven(Element parent, Token name, EnumCategory category, const uint32_t* value) {
  if (value != nullptr) parent.AddKeyword(name, category, *value);
}

// For the sets that have no word for 0, which is what a reader makes of the missing element.
inline void AddKeywordUnlessZero(Element parent, Token name, EnumCategory category, uint32_t value) {
  if (value != 0) parent.AddKeyword(name, category, value);
}

template <class Integer>
void AddSignedUnlessZero(Element parent, Token name, Integer number) {
  if (number != 0) parent.AddSigned(name, number);
}

// An element that the function fills from the part.
template <class Part>
void AddIfGiven(Element parent, Token name, const Part* part, void (&write)(Element, const Part&)) {
  if (part != nullptr) write(parent.Add(name), *part);
}

template <class List>
void AddIfHasItems(Element parent, Token name, const List* list, void (&write)(Element, const List&)) {
  if (HasItems(list)) write(parent.Add(name), *list);
}

}  // namespace zqxml
