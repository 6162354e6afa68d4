#include "xml/dom.h"

#include <xercesc/dom/DOMAttr.hpp>

#include "util/exception.h"

namespace zqxml {
namespace {

using xercesc::DOMNode;

// One step in document order, keeping count of the levels it goes down and up.
const DomElement* Advance(const DomElement* element, const DomElement& root, size_t& depth) {
  if (const DomElement* child = element->getFirstElementChild()) {
    ++depth;
    return child;
  }
  for (; element != &root; element = static_cast<const DomElement*>(element->getParentNode()), --depth) {
    if (const DomElement* sibling = element->getNextElementSibling()) return sibling;
  }
  return nullptr;
}

}  // namespace

const DomElement* NextElementWithin(const DomElement& element, const DomElement& root) {
  size_t ignoredDepth = 0;
  return Advance(&element, root, ignoredDepth);
}

void RefuseDeeperThan(const DomElement& root, size_t maxDepth) {
  size_t depth = 1;
  for (const DomElement* element = &root; element != nullptr; element = Advance(element, root, depth)) {
    if (depth > maxDepth)
      throw ZQXMLException::AboutElement(Message::ElementNotAllowed, ToLocalLossy(NameOf(*element)));
  }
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
  const xercesc::DOMAttr* const attribute = element.getAttributeNode(name);
  if (attribute == nullptr) return std::nullopt;
  return RestoreControlChars(ViewOf(attribute->getValue()));
}

}  // namespace zqxml
