#include "migrate/source_tree.h"

#include <string>

#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/exception.h"
#include "xml/parsers.h"
#include "xml/transcode.h"

namespace zqxml {
namespace {

// Keeps a hostile document from exhausting the call stack.
constexpr int kMaxDepth = 512;

class TreeFeeder final : public xercesc::DefaultHandler {
 public:
  explicit TreeFeeder(xercesc::ContentHandler& builder) : builder_(builder) {}

  void setDocumentLocator(const xercesc::Locator* locator) override { locator_ = locator; }
  void startDocument() override { builder_.startDocument(); }
  void endDocument() override { builder_.endDocument(); }

  void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* name,
                    const xercesc::Attributes& attributes) override {
    if (++depth_ > kMaxDepth) {
      throw ZQXMLException(Message::XmlFailure, ToLocalLossy(name),
                           Position{locator_->getLineNumber(), locator_->getColumnNumber()});
    }
    FlushText();
    builder_.startElement(uri, localName, name, attributes);
  }

  void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* name) override {
    --depth_;
    FlushText();
    builder_.endElement(uri, localName, name);
  }

  // The parser delivers a text in one piece for each escape, and Xalan joins pieces in worse than linear time.
  void characters(const XMLCh* piece, XMLSize_t length) override { text_.append(piece, length); }

 private:
  void FlushText() {
    if (!text_.empty()) builder_.characters(text_.data(), text_.size());
    text_.clear();
  }

  xercesc::ContentHandler& builder_;
  const xercesc::Locator* locator_ = nullptr;
  int depth_ = 0;
  std::u16string text_;
};

}  // namespace

void BuildSourceTree(const xercesc::InputSource& source, xercesc::ContentHandler& builder) {
  TreeFeeder feeder(builder);
  const auto reader = MakeSaxReader(Namespaces::On);
  // The builder takes namespace declarations as attributes.
  reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpacePrefixes, true);
  reader->setContentHandler(&feeder);
  reader->parse(source);
}

}  // namespace zqxml
