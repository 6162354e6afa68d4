// What all readers of entry documents share.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "structs/heap.h"
#include "structs/items.h"
#include "xml/dom.h"

namespace zqxml {

// Elements in document order.
using DomElements = std::vector<const DomElement*>;

// Fails the call with Message::ElementNotAllowed and that text.
[[noreturn]] void Refuse(std::string_view text);

// The first child of that name, or null.
const DomElement* FindChildElement(const DomElement& parent, std::u16string_view name);

// The text of an element that may hold nothing else. One with an element inside fails the call with
// Message::ElementNotAllowed, rather than lose what that element holds.
std::string LeafText(const DomElement& element);

// The text of the first child of that name; empty without one.
std::string ChildText(const DomElement& parent, std::u16string_view name);

uint32_t NumberText(const DomElement& element);
std::optional<uint32_t> NumberAttribute(const DomElement& element, const char16_t* name);

// Without the attribute the number stays as it is.
inline void ReadNumberIfGiven(const DomElement& element, const char16_t* attribute, uint32_t& number) {
  if (const std::optional<uint32_t> given = NumberAttribute(element, attribute)) number = *given;
}

// Gives an empty list that many zeroed items.
template <class List>
std::span<ItemOf<List>> AllocateItems(List& list, size_t size) {
  const auto [count, array] = CountAndArray(list);
  array = NewZeroedArray<ItemOf<List>>(size);
  count = static_cast<uint32_t>(size);
  return Items(list);
}

// Fills an empty list with one item for each element.
template <class List, class ReadItem>
void ReadItems(const DomElements& elements, List& list, ReadItem readItem) {
  const auto items = AllocateItems(list, elements.size());
  for (size_t i = 0; i < items.size(); ++i) readItem(*elements[i], items[i]);
}

// Fills an empty byte list or attachment buffer from the base64 text of an element.
void ReadBase64(const DomElement& element, uint32_t& size, uint8_t*& data);

}  // namespace zqxml
