#pragma once

#include <cstdint>
#include <string_view>

#include "keywords/enumerations.h"
#include "keywords/keywords.h"
#include "structs/text_of.h"
#include "util/numbers.h"
#include "xml/tree.h"

namespace zqxml {

// A name or text for the tree, in whichever form the caller has it: a keyword, a string, or an inline or pointer text
// of an API structure (null is empty).
class Text {
 public:
  Text(Token keyword) : view_(KeywordName(keyword)), isKeyword_(true) {}
  Text(std::string_view text) : view_(text) {}
  Text(const std::string& text) : view_(text) {}
  template <class ApiText>
  requires std::is_convertible_v<const ApiText&, const char*> Text(const ApiText& text) : view_(TextOf(text)) {}

  bool IsEmpty() const { return view_.empty(); }

  // A view that lasts as long as the tree.
  std::string_view KeptIn(Tree& tree) const { return isKeyword_ ? view_ : tree.Keep(view_); }

 private:
  std::string_view view_;
  bool isKeyword_ = false;
};

// A handle on an element of a tree, passed by value. Each Add... appends a child element and returns it.
class Element {
 public:
  // A new element without a parent.
  Element(Tree& tree, Text name) : tree_(&tree), node_(&tree.NewNode(NodeKind::Element, name.KeptIn(tree))) {}

  Element Add(Text name) const;

  // Peers see the difference for an empty text: AddText writes <a></a>, AddTextIfAny writes <a/>.
  Element AddText(Text name, Text text) const;
  Element AddTextIfAny(Text name, Text text) const;

  // The 32 bits of a number as "%d" and as "%u" show them.
  template <class Integer>
  Element AddSigned(Text name, Integer value) const {
    return AddText(name, FormatSigned(value));
  }
  template <class Integer>
  Element AddUnsigned(Text name, Integer value) const {
    return AddText(name, FormatUnsigned(value));
  }

  Element AddFlag(Text name, bool value) const { return AddText(name, value ? Token::true_ : Token::false_); }
  Element AddDateTime(Text name, uint32_t seconds) const;

  // A value that has no word in the category gets the fallback; without one it throws Message::BadKeyword.
  Element AddKeyword(Text name, EnumCategory category, uint32_t value) const;
  Element AddKeyword(Text name, EnumCategory category, uint32_t value, Token fallback) const;

  // Replaces an attribute of the same name.
  void SetAttribute(Text name, Text value) const;

  // The child must belong to the same tree and have no parent yet.
  void Append(Element child) const { AppendNode(*child.node_); }
  void AppendText(Text text) const { AppendLeaf(NodeKind::Text, text); }

  // These three are written unescaped: the text must be base64, or come from a node of the same kind.
  void AppendCData(Text text) const { AppendLeaf(NodeKind::CData, text); }
  void AppendComment(Text text) const { AppendLeaf(NodeKind::Comment, text); }
  void AppendProcessingInstruction(Text target, Text data) const;

  // Has the content written exactly as it is, without indentation or line breaks.
  void KeepLayout() const { node_->keepsLayout = true; }

  Tree& OwnerTree() const { return *tree_; }
  const Node& AsNode() const { return *node_; }

 private:
  void AppendLeaf(NodeKind kind, Text value) const;
  void AppendNode(Node& child) const;

  Tree* tree_;
  Node* node_;
};

// The word for a value, or Message::BadKeyword: a reader would refuse a document that lacked it.
Token RequireKeyword(EnumCategory category, uint32_t value);

}  // namespace zqxml
