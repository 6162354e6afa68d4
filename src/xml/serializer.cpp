#include "xml/serializer.h"

#include <algorithm>
#include <cstdio>

#include "util/exception.h"
#include "xml/transcode.h"

namespace zqxml {
namespace {

bool IsPlainAscii(char c) { return c >= ' ' && c <= '~' && c != '&' && c != '<' && c != '>' && c != '"'; }

char32_t TakeXmlCharacter(std::string_view& text) {
  const char32_t c = TakeCharacter(text);
  if (c == 0xFFFE || c == 0xFFFF) throw ZQXMLException(Message::XmlFailure, "A text holds U+FFFE or U+FFFF.");
  return c;
}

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

// From "<" to the last ">": what stands around the element is its parent's layout.
void SerializeElement(uint32_t depth, const Node& element, bool keepLayout, ZQGNString& out) {
  out.AppendChar('<').Append(element.name);
  for (const Node* attribute = element.firstAttribute; attribute != nullptr; attribute = attribute->next) {
    out.AppendChar(' ').Append(attribute->name).Append("=\"");
    EscapeXmlText(attribute->value, TextPlace::AttributeValue, out);
    out.AppendChar('"');
  }
  if (element.firstChild == nullptr) {
    out.Append("/>");
    return;
  }
  const bool tagsOnOwnLines = !keepLayout && element.firstChild->kind != NodeKind::Text;
  out.Append(tagsOnOwnLines ? ">\n" : ">");
  for (const Node* child = element.firstChild; child != nullptr; child = child->next) {
    if (keepLayout && child->kind == NodeKind::Element) {
      SerializeElement(depth + 1, *child, keepLayout, out);
    } else {
      SerializeDOMNode(depth + 1, *child, out);
    }
  }
  if (tagsOnOwnLines) Indent(depth, out);
  out.Append("</").Append(element.name).AppendChar('>');
}

}  // namespace

void EscapeXmlText(std::string_view text, TextPlace place, ZQGNString& out) {
  while (true) {
    const std::string_view plain(text.begin(), std::ranges::find_if_not(text, IsPlainAscii));
    out.Append(plain);
    text.remove_prefix(plain.size());
    if (text.empty()) return;
    const char* const start = text.data();
    const char32_t c = TakeXmlCharacter(text);
    EscapeCharacter(c, {start, text.data()}, place, out);
  }
}

void SerializeDOMNode(uint32_t depth, const Node& node, ZQGNString& out) {
  if (node.kind == NodeKind::Element) {
    Indent(depth, out);
    SerializeElement(depth, node, node.keepsLayout, out);
    out.AppendChar('\n');
  } else if (node.kind == NodeKind::Document) {
    out.Append("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n");
    for (const Node* child = node.firstChild; child != nullptr; child = child->next)
      SerializeDOMNode(depth, *child, out);
  } else {
    SerializeLeaf(node, out);
  }
}

}  // namespace zqxml
