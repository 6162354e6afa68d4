/*
 * Turns a parse into the events from which a tree is built, with changes on the way.
 * BuildSourceTree sets a TreeFeeder as the parser's handler; the feeder gathers text until the
 * next tag, packs an element's attributes into one, and passes the events on. Texts, packed
 * attributes and types are first placed in values_, and one that finds no place ends the parse
 * with an exception that names the element.
 */
#include "migrate/source_tree.h"

#include <string>

#include <xalanc/PlatformSupport/AttributesImpl.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include "migrate/markup.h"
#include "util/exception.h"
#include "xml/guard/parser_tables.h"
#include "xml/parsers.h"
#include "xml/transcode.h"

namespace zqxml {
namespace {

// Keeps a hostile document from exhausting the call stack.
constexpr int kMaxDepth = 512;

class TreeFeeder final : public xercesc::DefaultHandler {
 public:
  TreeFeeder(xercesc::ContentHandler& builder, xercesc::MemoryManager& memory) : builder_(builder), packed_(memory) {}

  // The parser sets this before the first element; the exceptions below read their position from
  // it.
  void setDocumentLocator(const xercesc::Locator* locator) override { locator_ = locator; }
  void startDocument() override { builder_.startDocument(); }
  void endDocument() override { builder_.endDocument(); }

  void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* name,
                    const xercesc::Attributes& attributes) override {
    // Checked before anything is passed on, so the builder never sees level 513.
    if (++depth_ > kMaxDepth) {
      throw ZQXMLException(Message::XmlFailure, ToLocalLossy(name),
                           Position{locator_->getLineNumber(), locator_->getColumnNumber()});
    }
    // Text before the tag has to reach the builder first, or it would land inside the new element.
    FlushText(name);
    builder_.startElement(uri, localName, name, Pack(name, attributes));
  }

  void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* name) override {
    --depth_;
    FlushText(name);
    builder_.endElement(uri, localName, name);
  }

  // The parser delivers a text in one piece for each escape, and Xalan joins pieces in worse than linear time.
  void characters(const XMLCh* piece, XMLSize_t length) override { text_.append(piece, length); }

 private:
  // Beside the packed attributes stands the only one that the stylesheets test.
  const xercesc::Attributes& Pack(const XMLCh* element, const xercesc::Attributes& attributes) {
    packed_.clear();
    std::u16string markup;
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
      // Attributes a and b with the values 1 and 2 give the text ' a="1" b="2"', with a space
      // ahead of each.
      markup.append(u" ").append(attributes.getQName(i)).append(u"=\"");
      AppendEscaped(attributes.getValue(i), TextPlace::AttributeValue, markup);
      markup += u'"';
    }
    // An element without attributes gets no packed one.
    if (markup.empty()) return packed_;

    Pool(element, markup);
    packed_.addAttribute(kPackedAttributes.data(), u"CDATA", markup.c_str());
    // The type is in the packed text as well, and ResultWriter writes only that; this copy is
    // there to be tested.
    if (const XMLCh* type = attributes.getValue(xercesc::SchemaSymbols::fgURI_XSI, u"type")) {
      Pool(element, type);
      packed_.addAttribute(xercesc::SchemaSymbols::fgURI_XSI, u"type", u"xsi:type", u"CDATA", type);
    }
    return packed_;
  }

  // Next to an element's tag.
  void FlushText(const XMLCh* element) {
    if (text_.empty()) return;
    Pool(element, text_);
    builder_.characters(text_.data(), text_.size());
    text_.clear();
  }

  void Pool(const XMLCh* element, std::u16string_view value) {
    if (values_.Place(value)) return;
    throw ZQXMLException(
        Message::XmlFailure,
        "values that share one bucket of the parser's tables, at element \"" + ToLocalLossy(element) + "\"",
        Position{locator_->getLineNumber(), locator_->getColumnNumber()});
  }

  xercesc::ContentHandler& builder_;
  const xercesc::Locator* locator_ = nullptr;
  int depth_ = 0;
  std::u16string text_;
  xalanc::AttributesImpl packed_;
  PooledValues values_;
};

}  // namespace

void BuildSourceTree(const xercesc::InputSource& source, xercesc::ContentHandler& builder,
                     xercesc::MemoryManager& memory) {
  // Declared before the reader, so that it is destroyed after it: the reader keeps a bare pointer
  // to the feeder.
  TreeFeeder feeder(builder, memory);
  const auto reader = MakeSaxReader(Namespaces::On);
  // Namespace declarations are to be reported, and so copied, like other attributes.
  reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpacePrefixes, true);
  reader->setContentHandler(&feeder);
  reader->parse(source);
}

}  // namespace zqxml
