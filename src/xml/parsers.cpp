#include "xml/parsers.h"

#include <algorithm>
#include <memory>
#include <new>

#include <xercesc/framework/XMLElementDecl.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/exception.h"
#include "xml/guard/shape_guard.h"
#include "xml/setup/reserve_memory.h"
#include "xml/setup/runtime.h"
#include "xml/transcode.h"

namespace zqxml {
namespace {

using xercesc::XMLUni;

// Without an error handler the parsers pass over errors in silence and leave a partial result.
class StopAtFirstError final : public xercesc::ErrorHandler {
 public:
  void warning(const xercesc::SAXParseException&) override {}
  void error(const xercesc::SAXParseException& error) override { fatalError(error); }
  void fatalError(const xercesc::SAXParseException& error) override {
    throw ZQXMLException(Message::XmlFailure, DescribeParseError(error));
  }
  void resetErrors() override {}
};

StopAtFirstError stopAtFirstError;

// The other scanners read external entities and expand them without limit, whatever is switched off. Setting the
// scanner makes a new one with the reader's settings.
void UseScanner(xercesc::SAX2XMLReader& reader) {
  reader.setProperty(XMLUni::fgXercesScannerName, const_cast<XMLCh*>(XMLUni::fgWFXMLScanner));
}

// A parser that reads through the guard. Once a parse has borrowed, it stops at the next start tag, where a handler's
// exception is cleaned up after, before it adds more than one tag to its tables.
class GuardedParse {
 protected:
  // Gives the limit that a document passed as the reason why it failed. Returns what the guard read.
  template <class Parse>
  GuardedSource::Verdict Run(const xercesc::InputSource& source, NameReader reader, const Parse& parse) {
    const GuardedSource guarded(source, reader, room_);
    guarded_ = &guarded;
    try {
      parse(guarded);
    } catch (const ZQXMLException&) {
      guarded.ThrowIfCut();
      throw;
    }
    guarded.ThrowIfCut();  // For an error handler that lets the parse go on.
    return guarded.Read();
  }

  void StopIfSparesWereLent() const {
    if (guarded_->SparesWereLent()) throw std::bad_alloc();
  }

 private:
  const GuardedSource* guarded_ = nullptr;  // While a parse runs.
  GuardRoom room_;
};

// Xerces leaks what a parser's constructor or a new scanner had made when one of their allocations fails, so parsers
// are made with a reserve to lend from. A parser that had to borrow is destroyed at once, which gives everything back,
// and the lack of memory is reported.
template <class Make>
auto MadeWhole(const Make& make) {
  const ConstructionReserve reserve;
  auto made = make();
  if (reserve.WereLent()) throw std::bad_alloc();
  return made;
}

// The scanner keeps what it read of a document into the next: the size that its table of elements grew to, where
// names that the guard lets through for a new table could share a bucket, and the XML version that a declaration set,
// in which a document without one is read, and a level of its stack of open elements for each that the document
// reached. A document that touched none of them leaves it as a new one, which costs as much to make as a small document
// costs to read; after any other, the next document gets a new reader.
class GuardedSaxReader final : public xercesc::SAX2XMLReaderImpl, private GuardedParse {
 public:
  using SAX2XMLReaderImpl::parse;

  // With namespaces, a reader feeds the tree that Xalan migrates.
  explicit GuardedSaxReader(Namespaces namespaces)
      : reader_(namespaces == Namespaces::On ? NameReader::MigrationSource : NameReader::Sax) {}

  bool ReadsAsNew() const { return isScannerAsNew_; }

  void parse(const xercesc::InputSource& source) override {
    isScannerAsNew_ = false;
    declaredXml11_ = false;
    const GuardedSource::Verdict read =
        Run(source, reader_, [this](const xercesc::InputSource& guarded) { SAX2XMLReaderImpl::parse(guarded); });
    isScannerAsNew_ = read.distinctElementNames <= kElementsOfANewTable && !declaredXml11_ && deepest_ <= kDeepestKept;
    depth_ = deepest_ = 0;
  }

  void startElement(const xercesc::XMLElementDecl& element, unsigned uriId, const XMLCh* prefix,
                    const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t attributeCount, bool isEmpty,
                    bool isRoot) override {
    StopIfSparesWereLent();
    if (!isEmpty) deepest_ = std::max(deepest_, ++depth_);
    SAX2XMLReaderImpl::startElement(element, uriId, prefix, attributes, attributeCount, isEmpty, isRoot);
  }

  void endElement(const xercesc::XMLElementDecl& element, unsigned uriId, bool isRoot, const XMLCh* prefix) override {
    --depth_;
    SAX2XMLReaderImpl::endElement(element, uriId, isRoot, prefix);
  }

  // The scanner takes the version from the declaration that it reports here, whatever the guard made of it.
  void XMLDecl(const XMLCh* version, const XMLCh* encoding, const XMLCh* standalone,
               const XMLCh* actualEncoding) override {
    declaredXml11_ = xercesc::XMLString::equals(version, XMLUni::fgVersion1_1);
    SAX2XMLReaderImpl::XMLDecl(version, encoding, standalone, actualEncoding);
  }

 private:
  // The scanner's table of elements starts with 109 buckets, and grows when it holds three quarters of that.
  static constexpr size_t kElementsOfANewTable = 109 * 3 / 4;
  // Its stack of open elements keeps a level for each that a document reached, about 130 bytes each.
  static constexpr size_t kDeepestKept = 256;

  NameReader reader_;
  bool isScannerAsNew_ = true;  // As MakeSaxReader leaves it.
  bool declaredXml11_ = false;
  size_t depth_ = 0;
  size_t deepest_ = 0;
};

class DomParser : public xercesc::XercesDOMParser, private GuardedParse {
 public:
  void Parse(const xercesc::InputSource& source, NameReader reader) {
    Run(source, reader, [this](const xercesc::InputSource& guarded) { parse(guarded); });
  }

  void startElement(const xercesc::XMLElementDecl& element, unsigned uriId, const XMLCh* prefix,
                    const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t attributeCount, bool isEmpty,
                    bool isRoot) override {
    StopIfSparesWereLent();
    XercesDOMParser::startElement(element, uriId, prefix, attributes, attributeCount, isEmpty, isRoot);
  }
};

// Refuses while it parses, not afterwards: with namespaces, Xerces takes time quadratic in the depth.
class ShallowDomParser final : public DomParser {
 public:
  void startElement(const xercesc::XMLElementDecl& element, unsigned uriId, const XMLCh* prefix,
                    const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t attributeCount, bool isEmpty,
                    bool isRoot) override {
    if (++depth_ > kMaxNestingDepth) {
      throw ZQXMLException::AboutElement(Message::ElementNotAllowed, ToLocalLossy(ViewOf(element.getFullName())));
    }
    DomParser::startElement(element, uriId, prefix, attributes, attributeCount, isEmpty, isRoot);
  }

  void endElement(const xercesc::XMLElementDecl& element, unsigned uriId, bool isRoot, const XMLCh* prefix) override {
    --depth_;
    XercesDOMParser::endElement(element, uriId, isRoot, prefix);
  }

 private:
  size_t depth_ = 0;
};

template <class DomParser>
DomDocument ParseWith(const xercesc::InputSource& source, Namespaces namespaces) {
  RequireXmlLibraries();
  const std::unique_ptr<DomParser> parser = MadeWhole([namespaces] {
    auto made = std::make_unique<DomParser>();
    made->useScanner(XMLUni::fgWFXMLScanner);
    made->setDoNamespaces(namespaces == Namespaces::On);
    made->setErrorHandler(&stopAtFirstError);
    return made;
  });
  const NameReader reader = namespaces == Namespaces::On ? NameReader::DomWithNamespaces : NameReader::Dom;
  parser->Parse(source, reader);
  DomDocument document(parser->adoptDocument());
  if (!document || document->getDocumentElement() == nullptr) throw ZQXMLException(Message::XmlFailure);
  return document;
}

}  // namespace

std::unique_ptr<xercesc::SAX2XMLReader> MakeSaxReader(Namespaces namespaces) {
  RequireXmlLibraries();
  return MadeWhole([namespaces] {
    std::unique_ptr<xercesc::SAX2XMLReader> reader = std::make_unique<GuardedSaxReader>(namespaces);
    UseScanner(*reader);
    reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, namespaces == Namespaces::On);
    reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(XMLUni::fgXercesSchema, false);
    reader->setErrorHandler(&stopAtFirstError);
    return reader;
  });
}

bool ReadsAsNew(const xercesc::SAX2XMLReader& reader) {
  return static_cast<const GuardedSaxReader&>(reader).ReadsAsNew();
}

DomDocument ParseDom(const xercesc::InputSource& source, Namespaces namespaces) {
  return ParseWith<DomParser>(source, namespaces);
}

DomDocument ParseShallowDom(const xercesc::InputSource& source) {
  try {
    return ParseWith<ShallowDomParser>(source, Namespaces::On);
  } catch (const ZQXMLException& failure) {
    // Tags that are never closed, as in HTML, make a text ill-formed rather than deep.
    if (failure.Code() == Message::ElementNotAllowed) MakeSaxReader(Namespaces::Off)->parse(source);
    throw;
  }
}

std::string DescribeParseError(const xercesc::SAXParseException& error) {
  return ToLocalLossy(ViewOf(error.getMessage())) + ", line: " + std::to_string(error.getLineNumber()) +
         ", column: " + std::to_string(error.getColumnNumber());
}

}  // namespace zqxml
