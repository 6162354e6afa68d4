// Walking a parsed document. Nothing here recurses or indexes a child list, which takes quadratic time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <xercesc/dom/DOMElement.hpp>

#include "xml/transcode.h"

namespace zqxml {

using DomElement = xercesc::DOMElement;

// The name as written, and the name without its prefix (which needs a parse with namespaces on).
inline std::u16string_view NameOf(const xercesc::DOMNode& node) { return ViewOf(node.getNodeName()); }
inline std::u16string_view LocalNameOf(const xercesc::DOMNode& node) { return ViewOf(node.getLocalName()); }

// The child elements in document order, for a range-based for.
class ChildElements {
 public:
  struct Iterator {
    const DomElement* element;

    const DomElement& operator*() const { return *element; }
    void operator++() { element = element->getNextElementSibling(); }
    bool operator==(const Iterator&) const = default;
  };

  explicit ChildElements(const DomElement& parent) : first_{parent.getFirstElementChild()} {}
  Iterator begin() const { return first_; }
  Iterator end() const { return {nullptr}; }

 private:
  Iterator first_;
};

// The element that follows in document order without leaving the root's subtree; null after the last.
const DomElement* NextElementWithin(const DomElement& element, const DomElement& root);

enum class TextExtent { AllChildren, BeforeFirstElement };

// The text and CDATA children joined, as local text with the control characters restored.
std::string JoinedText(const DomElement& element, TextExtent extent = TextExtent::AllChildren);

// An attribute's value, converted likewise; nothing when the element has no attribute of that name.
std::optional<std::string> AttributeText(const DomElement& element, const char16_t* name);

}  // namespace zqxml
