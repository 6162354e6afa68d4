/*
 * Runs a writer on a fresh tree and returns the children it appended as compact text, or the
 * number of the failure it threw.
 */
#include "writer/written.h"

#include "support/failures.h"
#include "xml/serializer.h"

namespace zqxml::test {

std::string Compact(std::string_view xml) {
  std::string compact;
  for (const char c : xml) {
    // Dropped characters never enter the result, so the last one stays '>' and a whole run of tabs
    // goes, while breaks after other text are kept.
    const bool isLayout = (c == '\n' || c == '\t') && (compact.empty() || compact.back() == '>');
    if (!isLayout) compact += c;
  }
  return compact;
}

std::string Written(const std::function<void(Element)>& write) {
  Tree tree;
  const Element parent(tree, Token::root);
  if (const uint32_t number = ThrownNumber([&] { write(parent); })) return "fails " + std::to_string(number);
  ZQGNString text;
  for (const Node* child = parent.AsNode().firstChild; child != nullptr; child = child->next) {
    SerializeDOMNode(0, *child, text);
  }
  return Compact(text.GetString());
}

}  // namespace zqxml::test
