/*
 * Parses a text as a document of its own and copies its document element into the output tree.
 * TryParse turns malformed text into a null document; ImportElement and ImportChild then call each
 * other down the DOM. Nothing is appended until the whole text has been parsed.
 */
#include "xml/fragment.h"

#include <xercesc/dom/DOMNamedNodeMap.hpp>

#include "util/exception.h"
#include "xml/dom.h"
#include "xml/parsers.h"
#include "xml/sources/input_source.h"

namespace zqxml {
namespace {

using xercesc::DOMNode;

DomDocument TryParse(std::u16string_view text) {
  const auto source = MakeMemorySource(text);
  try {
    return ParseShallowDom(*source);
  } catch (const ZQXMLException& failure) {
    // Only a parse failure means that the text is not XML. Other errors, such as nesting that is
    // too deep, go on to the caller.
    if (failure.Code() != Message::XmlFailure) throw;
    return nullptr;
  }
}

// Declared ahead because the two import functions call each other.
Element ImportElement(const DOMNode& source, Element parent);

void ImportChild(const DOMNode& source, Element parent) {
  const std::u16string_view value = ViewOf(source.getNodeValue());
  switch (source.getNodeType()) {
    case DOMNode::ELEMENT_NODE:
      ImportElement(source, parent);
      break;
    case DOMNode::TEXT_NODE:
      // Text is escaped when written, so it can hold restored control characters. CDATA, comments
      // and instructions are written unescaped and are therefore only converted to the local code
      // set.
      parent.AppendText(RestoreControlChars(value));
      break;
    case DOMNode::CDATA_SECTION_NODE:
      parent.AppendCData(ToLocal(value));
      break;
    case DOMNode::COMMENT_NODE:
      parent.AppendComment(ToLocal(value));
      break;
    case DOMNode::PROCESSING_INSTRUCTION_NODE:
      parent.AppendProcessingInstruction(ToLocal(NameOf(source)), ToLocal(value));
      break;
    default:
      break;
  }
}

Element ImportElement(const DOMNode& source, Element parent) {
  const Element element = parent.Add(ToLocal(NameOf(source)));
  // Last first: both lists are sorted, so each attribute then finds its place at once.
  const xercesc::DOMNamedNodeMap& attributes = *source.getAttributes();
  // The index is unsigned, so it is tested before it is decreased: three attributes give 2, 1, 0,
  // and none gives no pass.
  for (XMLSize_t i = attributes.getLength(); i-- > 0;) {
    const DOMNode& attribute = *attributes.item(i);
    element.SetAttribute(ToLocal(NameOf(attribute)), RestoreControlChars(ViewOf(attribute.getNodeValue())));
  }
  for (const DOMNode* child = source.getFirstChild(); child != nullptr; child = child->getNextSibling()) {
    ImportChild(*child, element);
  }
  return element;
}

}  // namespace

bool ImportXmlFragment(std::string_view text, Element parent) {
  const DomDocument fragment = TryParse(ToUtf16(text));
  if (!fragment) return false;
  // Only the document element is copied, so comments before or after it are dropped.
  ImportElement(*fragment->getDocumentElement(), parent).KeepLayout();
  return true;
}

}  // namespace zqxml
