/*
 * Reads child elements, text, numbers and base64 data from DOM elements for the entry readers.
 * Element text goes through LeafText, so a number or data element that holds another element is
 * refused.
 */
#include "entry/reading.h"

#include "util/base64.h"
#include "util/exception.h"
#include "util/numbers.h"

namespace zqxml {

void Refuse(std::string_view text) { throw ZQXMLException(Message::ElementNotAllowed, text); }

// Looks at direct children only and stops at the first match; later ones of that name are ignored.
const DomElement* FindChildElement(const DomElement& parent, std::u16string_view name) {
  for (const DomElement& child : ChildElements(parent)) {
    if (NameOf(child) == name) return &child;
  }
  return nullptr;
}

std::string LeafText(const DomElement& element) {
  if (const DomElement* inner = element.getFirstElementChild()) {
    Refuse("Element " + ToLocalLossy(NameOf(element)) + " holds the element " + ToLocalLossy(NameOf(*inner)) + ".");
  }
  return JoinedText(element);
}

std::string ChildText(const DomElement& parent, std::u16string_view name) {
  const DomElement* const child = FindChildElement(parent, name);
  return child != nullptr ? LeafText(*child) : std::string();
}

uint32_t NumberText(const DomElement& element) { return ParseUnsigned(LeafText(element)); }

std::optional<uint32_t> NumberAttribute(const DomElement& element, const char16_t* name) {
  const std::optional<std::string> text = AttributeText(element, name);
  // Absent stays apart from present but empty, so callers can apply a default to a missing
  // attribute alone.
  if (!text) return std::nullopt;
  return ParseUnsigned(*text);
}

void ReadBase64(const DomElement& element, uint32_t& size, uint8_t*& data) {
  Base64DecodeInto(LeafText(element), size, data);
}

}  // namespace zqxml
