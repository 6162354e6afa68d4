/*
 * Writes a tree of nodes as XML text, appended to a ZQGNString that the caller owns.
 * SerializeDOMNode chooses by node kind: an element goes to an ElementWriter, which walks all
 * below it in a loop, a document gets its declaration and then its children, and the rest is
 * written directly. Text and attribute values pass through EscapeXmlText, which copies plain runs
 * whole and decodes just the characters between them. Nothing is rolled back when a character is
 * refused, so the output then holds what came before it.
 */
#include "xml/serializer.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "util/exception.h"
#include "xml/transcode.h"

namespace zqxml {
namespace {

// Whatever EscapeCharacter may change has to fail this test, since characters that pass are copied
// without being decoded. Bytes from 0x80 up fail it whether char is signed or not, and so do tab
// and line feed.
bool IsPlainAscii(char c) { return c >= ' ' && c <= '~' && c != '&' && c != '<' && c != '>' && c != '"'; }

char32_t TakeXmlCharacter(std::string_view& text) {
  const char32_t c = TakeCharacter(text);
  if (c == 0xFFFE || c == 0xFFFF) throw ZQXMLException(Message::XmlFailure, "A text holds U+FFFE or U+FFFF.");
  return c;
}

// A code has at most 8 hexadecimal digits, so the longest reference takes 12 characters and the
// final null, which fit in 16.
void AppendCharacterReference(char32_t c, ZQGNString& out) {
  char reference[16];
  std::snprintf(reference, sizeof reference, "&#x%X;", static_cast<unsigned>(c));
  out.Append(reference);
}

void EscapeCharacter(char32_t c, std::string_view bytes, TextPlace place, ZQGNString& out) {
  switch (c) {
    case '&':
      out.Append("&amp;");
      return;
    case '<':
      out.Append("&lt;");
      return;
    case '>':
      out.Append("&gt;");
      return;
    case '"':
      out.Append("&quot;");
      return;
    default:
      break;
  }
  // Restored before the test below, so that a character which turns out to be a forbidden control
  // is written as a reference to its code plus kControlCharOffset and not as its bytes.
  if (place == TextPlace::Content) c = RestoreControlChar(c);
  if (IsForbiddenControlChar(c)) {
    AppendCharacterReference(c + kControlCharOffset, out);
  } else if (c == '\r' || (place == TextPlace::AttributeValue && c < ' ')) {
    AppendCharacterReference(c, out);  // A parser would turn these into a line feed or a blank.
  } else {
    out.Append(bytes);
  }
}

void Indent(uint32_t depth, ZQGNString& out) {
  constexpr std::string_view kTabs = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
  // At depth 20 this appends 16 tabs and leaves 4 for the last line; at depth 16 it does not run,
  // and the last line appends them all.
  for (; depth > kTabs.size(); depth -= static_cast<uint32_t>(kTabs.size())) out.Append(kTabs);
  out.Append(kTabs.substr(0, depth));
}

void SerializeLeaf(const Node& node, ZQGNString& out) {
  switch (node.kind) {
    case NodeKind::Text:
      EscapeXmlText(node.value, TextPlace::Content, out);
      break;
    case NodeKind::CData:
      out.Append("<![CDATA[").Append(node.value).Append("]]>");
      break;
    case NodeKind::Comment:
      out.Append("<!--").Append(node.value).Append("-->");
      break;
    case NodeKind::ProcessingInstruction:
      out.Append("<?").Append(node.name).AppendChar(' ').Append(node.value).Append("?>");
      break;
    default:
      break;
  }
}

// An element whose end tag is still to come.
struct OpenElement {
  const Node* element;
  // Null once the last child has been taken, which tells Write to close the element.
  const Node* nextChild;
  uint32_t depth;
  bool keepLayout;      // inherited by the elements inside
  bool tagsOnOwnLines;  // of its children
  bool onOwnLine;       // itself
};

// Documents nest as deep as their readers allow, thousands of elements, so this keeps the open elements in a list of
// its own rather than on the stack.
class ElementWriter {
 public:
  // Room for what most documents nest, so that the list seldom grows.
  explicit ElementWriter(ZQGNString& out) : out_(out) { open_.reserve(kUsualDepth); }

  void Write(const Node& element, uint32_t depth, bool keepLayout, bool onOwnLine) {
    Start(element, depth, keepLayout, onOwnLine);
    while (!open_.empty()) {
      OpenElement& parent = open_.back();
      const Node* const child = parent.nextChild;
      if (child == nullptr) {
        End(parent);
        open_.pop_back();
        continue;
      }
      // Moved on before Start, which may push onto open_ and so move its elements in memory;
      // parent must not be used after that call.
      parent.nextChild = child->next;
      if (child->kind != NodeKind::Element) {
        SerializeLeaf(*child, out_);
      } else if (parent.keepLayout) {
        // No blank may be added inside an element that keeps its layout, so the child inherits
        // this and its own keepsLayout is not asked.
        Start(*child, parent.depth + 1, true, false);
      } else {
        Start(*child, parent.depth + 1, child->keepsLayout, true);
      }
    }
  }

 private:
  // From "<" to the first ">"; what stands around the element is its parent's layout.
  void Start(const Node& element, uint32_t depth, bool keepLayout, bool onOwnLine) {
    if (onOwnLine) Indent(depth, out_);
    out_.AppendChar('<').Append(element.name);
    for (const Node* attribute = element.firstAttribute; attribute != nullptr; attribute = attribute->next) {
      out_.AppendChar(' ').Append(attribute->name).Append("=\"");
      EscapeXmlText(attribute->value, TextPlace::AttributeValue, out_);
      out_.AppendChar('"');
    }
    if (element.firstChild == nullptr) {
      out_.Append(onOwnLine ? "/>\n" : "/>");
      return;
    }
    const Node& first = *element.firstChild;
    // For an element a at depth 0 that holds b with the text x, and neither keeps its layout, a's
    // start tag ends its line, b follows on the next line after one tab with x between its tags,
    // and a's end tag has a line of its own.
    const bool tagsOnOwnLines = !keepLayout && first.kind != NodeKind::Text;
    out_.Append(tagsOnOwnLines ? ">\n" : ">");
    const OpenElement open = {&element, &first, depth, keepLayout, tagsOnOwnLines, onOwnLine};
    if (first.kind == NodeKind::Text && first.next == nullptr) {  // The commonest element, done at once.
      SerializeLeaf(first, out_);
      // The element never entered open_, so Write has nothing to close for it later.
      End(open);
    } else {
      open_.push_back(open);
    }
  }

  void End(const OpenElement& open) {
    if (open.tagsOnOwnLines) Indent(open.depth, out_);
    out_.Append("</").Append(open.element->name).AppendChar('>');
    if (open.onOwnLine) out_.AppendChar('\n');
  }

  static constexpr size_t kUsualDepth = 32;

  ZQGNString& out_;
  std::vector<OpenElement> open_;
};

}  // namespace

void EscapeXmlText(std::string_view text, TextPlace place, ZQGNString& out) {
  while (true) {
    const std::string_view plain(text.begin(), std::ranges::find_if_not(text, IsPlainAscii));
    out.Append(plain);
    text.remove_prefix(plain.size());
    if (text.empty()) return;
    const char* const start = text.data();
    // Moves text past one character, so that start and the new text.data() enclose its bytes. This
    // has to be done before the call below, which reads the moved position.
    const char32_t c = TakeXmlCharacter(text);
    EscapeCharacter(c, {start, text.data()}, place, out);
  }
}

void SerializeDOMNode(uint32_t depth, const Node& node, ZQGNString& out) {
  if (node.kind == NodeKind::Element) {
    ElementWriter(out).Write(node, depth, node.keepsLayout, true);
  } else if (node.kind == NodeKind::Document) {
    out.Append("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n");
    for (const Node* child = node.firstChild; child != nullptr; child = child->next)
      SerializeDOMNode(depth, *child, out);
  } else {
    SerializeLeaf(node, out);
  }
}

}  // namespace zqxml
