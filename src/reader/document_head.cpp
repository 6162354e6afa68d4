#include "reader/document_head.h"

#include <optional>
#include <string_view>

#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "keywords/keywords.h"
#include "util/depth_limits.h"
#include "util/exception.h"
#include "util/numbers.h"
#include "xml/parsers.h"
#include "xml/shape_guard.h"
#include "xml/transcode.h"
#include "xml/white_space.h"

namespace zqxml {
namespace {

std::string_view DeclarationOf(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  constexpr std::string_view kStart = "<?xml";
  constexpr std::string_view kEnd = "?>";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const size_t end = text.find(kEnd);
  if (!text.starts_with(kStart) || end == std::string_view::npos ||
      kXmlWhiteSpace.find(text[kStart.size()]) == std::string_view::npos) {
    return {};
  }
  return text.substr(0, end + kEnd.size());
}

// Takes the version from the first object that is not an image: the document element, or an element inside "root" or
// an application, as the root handler meets them. Every other object states its version, so the search stops there,
// with or without one; images state none, so it goes past them. Deeper than the reader goes it stops too, and leaves
// the document to the parse, as it does at the first error.
class VersionFinder final : public xercesc::DefaultHandler {
 public:
  // For the time that it lasts.
  explicit VersionFinder(xercesc::SAX2XMLReader& reader) : reader_(reader) {
    reader_.setContentHandler(this);
    reader_.setErrorHandler(this);
  }

  ~VersionFinder() override {
    reader_.setContentHandler(nullptr);
    reader_.setErrorHandler(nullptr);
  }

  VersionFinder(const VersionFinder&) = delete;
  VersionFinder& operator=(const VersionFinder&) = delete;

  bool IsDone() const { return isDone_; }

  void startElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* name,
                    const xercesc::Attributes& attributes) override {
    ++depth_;
    isDone_ = isDone_ || depth_ > kMaxOpenHandlers;
    if (isDone_ || imageDepth_ != 0) return;
    switch (LookupKeyword(ViewOf(name))) {
      case Token::root:
        if (rootDepth_ != 0) break;
        rootDepth_ = depth_;
        return;
      case Token::application: return;
      case Token::image: imageDepth_ = depth_; return;
      default: break;
    }
    isDone_ = true;
    if (const XMLCh* const value = attributes.getValue(u"zqDocVersion"); value != nullptr) {
      version = ParseUnsigned(ToLocalLossy(ViewOf(value)));
    }
  }

  void endElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* /*name*/) override {
    if (imageDepth_ == depth_) imageDepth_ = 0;
    if (rootDepth_ == depth_) rootDepth_ = 0;
    --depth_;
  }

  void error(const xercesc::SAXParseException& problem) override { fatalError(problem); }
  void fatalError(const xercesc::SAXParseException& problem) override {
    throw ZQXMLException(Message::XmlFailure, DescribeParseError(problem));
  }

  std::optional<uint32_t> version;

 private:
  xercesc::SAX2XMLReader& reader_;
  uint32_t depth_ = 0;       // Of the element being read.
  uint32_t rootDepth_ = 0;   // Of the open "root", or 0.
  uint32_t imageDepth_ = 0;  // Of the open image, or 0.
  bool isDone_ = false;
};

// Reads the document through the guard as the parse will read it, start tag by start tag, as far as the first object
// that is not an image: images state no version, so it may come late. Throws Message::XmlFailure where the document is
// refused before it.
std::optional<uint32_t> VersionOf(const xercesc::InputSource& source, xercesc::SAX2XMLReader& reader) {
  const GuardedSource guarded(source);
  VersionFinder finder(reader);
  xercesc::XMLPScanToken token;
  try {
    for (bool more = reader.parseFirst(guarded, token); more && !finder.IsDone(); more = reader.parseNext(token)) {
    }
  } catch (const ZQXMLException&) {
    guarded.ThrowIfCut();
    throw;
  }
  reader.parseReset(token);  // Lets the guarded stream go, and the reader parse again.
  // What the guard refuses beyond the version, which it may have read ahead, is the parse's to report.
  return finder.version;
}

}  // namespace

DocumentHead ReadDocumentHead(InputDocument& document, xercesc::SAX2XMLReader& reader) {
  DocumentHead head;
  if (const auto source = document.AheadSource()) {
    try {
      head.version = VersionOf(*source, reader).value_or(ZQ_CURRENT_DOC_VERSION);
    } catch (const ZQXMLException& failure) {
      if (failure.Code() != Message::XmlFailure) throw;  // The parse reports what is wrong with the document.
    }
  }
  head.declaration = DeclarationOf(document.Start());
  return head;
}

}  // namespace zqxml
