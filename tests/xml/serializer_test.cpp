/*
 * Builds small trees by hand or from XML fragments, writes them out as text and compares the
 * result exactly, white space included. The expected strings therefore fix the layout, the
 * escaping and the order of attributes. The fragment tests use the same output to show what an
 * import added to its holder, or that a failed one added nothing.
 */
#include "xml/serializer.h"

#include <gtest/gtest.h>

#include "support/documents.h"
#include "support/failures.h"
#include "xml/element.h"
#include "xml/fragment.h"
#include "xml/parsers.h"

namespace zqxml::test {
namespace {

std::string Serialized(Element element, uint32_t depth = 0) {
  ZQGNString text;
  SerializeDOMNode(depth, element.AsNode(), text);
  return std::string(text.GetString());
}

TEST(Serializer, LaysElementsOutByTheirFirstChild) {
  Tree tree;
  const Element top(tree, "top");
  top.SetAttribute("z", "replaced");
  top.SetAttribute("a", "1");
  top.SetAttribute("z", "2");
  // Null text still gives a start and an end tag, not the short form.
  top.AddText("text", static_cast<const char*>(nullptr));
  top.AddTextIfAny("none", "");
  top.Add("list").AddSigned("id", UINT32_MAX);
  // As the first child is text, no line break or indent is added after <mixed> or before </mixed>.
  // A leading CDATA section, as in inner, starts on a new line without indent, and the end tag is
  // indented.
  const Element mixed = top.AddText("mixed", "\n");
  mixed.Add("inner").AppendCData("<&>");
  EXPECT_EQ(Serialized(top, 1),
            "\t<top a=\"1\" z=\"2\">\n"
            "\t\t<text></text>\n"
            "\t\t<none/>\n"
            "\t\t<list>\n\t\t\t<id>-1</id>\n\t\t</list>\n"
            "\t\t<mixed>\n\t\t\t<inner>\n<![CDATA[<&>]]>\t\t\t</inner>\n</mixed>\n"
            "\t</top>\n");
}

TEST(Serializer, ADocumentNodeAlwaysDeclaresLatin1) {
  Node element = {.kind = NodeKind::Element, .name = "a"};
  ZQGNString text;
  SerializeDOMNode(0, {.kind = NodeKind::Document, .firstChild = &element}, text);
  EXPECT_EQ(text.GetString(), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n<a/>\n");
}

TEST(Serializer, EscapesWhatAParserWouldChange) {
  Tree tree;
  const Element element(tree, "a");
  element.SetAttribute("b", "<&>\"'\t\n\r\x01é");
  // Control characters move up by 0xF8DF: 0x01 becomes U+F8E0 and 0x1F becomes U+F8FE. Tab and
  // line feed stay as they are here, but become references in an attribute, where a parser would
  // turn them into spaces.
  element.AppendText("<&>\"'\t\n\r\x01\x1F\uF8E1\uF8E9é\x7F");
  EXPECT_EQ(Serialized(element),
            "<a b=\"&lt;&amp;&gt;&quot;'&#x9;&#xA;&#xD;&#xF8E0;é\">"
            "&lt;&amp;&gt;&quot;'\t\n&#xD;&#xF8E0;&#xF8FE;&#xF8E1;\uF8E9é\x7F</a>\n");
}

TEST(Serializer, RefusesTextThatNoParserWouldRead) {
  // The byte E4 opens a three-byte UTF-8 sequence that z cannot continue. The other two are
  // well-formed UTF-8 for U+FFFE and U+FFFF, which XML does not allow.
  for (const char* text : {"a\xE4z", "\xEF\xBF\xBE", "\xEF\xBF\xBF"}) {
    ZQGNString out;
    EXPECT_EQ(ThrownNumber([&] { EscapeXmlText(text, TextPlace::Content, out); }), ZQ_MSG_XML_FAILURE);
  }
}

TEST(Fragment, IsImportedWithoutAddedWhiteSpace) {
  const std::string fragment = R"(<p:a k="é" xmlns:p="u"><b><c/></b>x<![CDATA[<]]><!--n--><?t d?>😀</p:a>)";
  Tree tree;
  const Element holder(tree, "holder");
  // The declared Latin-1 is not applied: the é and the emoji, given in UTF-8, come through
  // unchanged.
  ASSERT_TRUE(ImportXmlFragment(R"(<?xml version="1.0" encoding="ISO-8859-1"?>)" + fragment, holder));
  EXPECT_EQ(Serialized(holder), "<holder>\n\t" + fragment + "\n</holder>\n");
}

TEST(Fragment, IsImportedWholeOrNotAtAll) {
  Tree tree;
  const Element holder(tree, "holder");
  for (const char* text : {"", "plain", "<a/><b/>", "<a><b></a>", "<p:a/>"}) {
    EXPECT_FALSE(ImportXmlFragment(text, holder)) << text;
  }
  const auto nested = [](size_t depth) { return Repeat("<a>", depth) + Repeat("</a>", depth); };
  EXPECT_EQ(ThrownNumber([&] { ImportXmlFragment(nested(kMaxNestingDepth + 1), holder); }), ZQ_MSG_ELEMENT_NOT_ALLOWED);
  // Checked before the import that succeeds, so it covers the refused texts and the one that
  // threw.
  EXPECT_EQ(Serialized(holder), "<holder/>\n");
  EXPECT_TRUE(ImportXmlFragment(nested(kMaxNestingDepth), holder));
}

}  // namespace
}  // namespace zqxml::test
