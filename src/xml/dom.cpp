/*
 * Walks a parsed Xerces document and extracts text and attribute values as local strings, with
 * loops instead of recursion.
 */
#include "xml/dom.h"

#include <xercesc/dom/DOMAttr.hpp>

namespace zqxml {

using xercesc::DOMNode;

const DomElement* NextElementWithin(const DomElement& element, const DomElement& root) {
  if (const DomElement* child = element.getFirstElementChild()) return child;
  // Climbs until an ancestor has a next sibling. If root a holds b and d, and b holds c, then c
  // leads up to b and on to d, while d leads up to a and ends. The element must lie within root,
  // or the climb misses its end.
  for (const DomElement* at = &element; at != &root; at = static_cast<const DomElement*>(at->getParentNode())) {
    if (const DomElement* sibling = at->getNextElementSibling()) return sibling;
  }
  return nullptr;
}

std::string JoinedText(const DomElement& element, TextExtent extent) {
  std::string text;
  for (const DOMNode* child = element.getFirstChild(); child != nullptr; child = child->getNextSibling()) {
    const DOMNode::NodeType type = child->getNodeType();
    if (type == DOMNode::ELEMENT_NODE && extent == TextExtent::BeforeFirstElement) break;
    if (type == DOMNode::TEXT_NODE || type == DOMNode::CDATA_SECTION_NODE) {
      AppendRestoringControlChars(ViewOf(child->getNodeValue()), text);
    }
  }
  return text;
}

std::optional<std::string> AttributeText(const DomElement& element, const char16_t* name) {
  // Asking for the node tells a missing attribute from an empty one; getAttribute returns an empty
  // string for both.
  const xercesc::DOMAttr* const attribute = element.getAttributeNode(name);
  if (attribute == nullptr) return std::nullopt;
  return RestoreControlChars(ViewOf(attribute->getValue()));
}

}  // namespace zqxml
