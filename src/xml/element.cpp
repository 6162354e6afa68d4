/*
 * Builds the output tree through light handles: each method makes a node in the tree and links it
 * under the handle's node. Children keep the order in which they were appended, while attributes
 * are kept sorted by name. Names and texts pass through KeptIn, so callers may pass temporary
 * strings.
 */
#include "xml/element.h"

#include "util/exception.h"
#include "xml/xsd_dates.h"

namespace zqxml {

Element Element::Add(Text name) const {
  const Element child(*tree_, name);
  Append(child);
  return child;
}

Element Element::AddText(Text name, Text text) const {
  const Element child = Add(name);
  child.AppendText(text);
  return child;
}

Element Element::AddTextIfAny(Text name, Text text) const { return text.IsEmpty() ? Add(name) : AddText(name, text); }

Element Element::AddDateTime(Text name, uint32_t seconds) const { return AddText(name, FormatXsdDateTime(seconds)); }

Element Element::AddKeyword(Text name, EnumCategory category, uint32_t value) const {
  return AddText(name, RequireKeyword(category, value));
}

Element Element::AddKeyword(Text name, EnumCategory category, uint32_t value, Token fallback) const {
  // An unknown value is written as the fallback word instead of throwing.
  return AddText(name, EnumToKeyword(category, value).value_or(fallback));
}

void Element::SetAttribute(Text name, Text value) const {
  Node& attribute = tree_->NewNode(NodeKind::Attribute, name.KeptIn(*tree_), value.KeptIn(*tree_));
  // Points at the link to change rather than at a node, so the head of the list needs no case of
  // its own.
  Node** link = &node_->firstAttribute;
  while (*link != nullptr && (*link)->name < attribute.name) link = &(*link)->next;
  // With attributes a and c, setting b stops at c and puts b before it; setting c again links the
  // new node to what followed the old c, which drops out of the list.
  const bool replaces = *link != nullptr && (*link)->name == attribute.name;
  attribute.next = replaces ? (*link)->next : *link;
  *link = &attribute;
}

void Element::AppendProcessingInstruction(Text target, Text data) const {
  AppendNode(tree_->NewNode(NodeKind::ProcessingInstruction, target.KeptIn(*tree_), data.KeptIn(*tree_)));
}

void Element::AppendLeaf(NodeKind kind, Text value) const {
  AppendNode(tree_->NewNode(kind, {}, value.KeptIn(*tree_)));
}

void Element::AppendNode(Node& child) const {
  (node_->lastChild != nullptr ? node_->lastChild->next : node_->firstChild) = &child;
  // Keeping the last child makes each append take constant time, however many children there are.
  node_->lastChild = &child;
}

Token RequireKeyword(EnumCategory category, uint32_t value) {
  const std::optional<Token> keyword = EnumToKeyword(category, value);
  // Thrown before AddKeyword makes its element, so no empty element is left behind.
  if (!keyword) throw ZQXMLException(Message::BadKeyword);
  return *keyword;
}

}  // namespace zqxml
