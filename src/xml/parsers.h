// The only place where parsers are made. They check that a document is well formed and nothing more: a DOCTYPE is
// skipped, so a document can neither make them open anything nor define an entity.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

namespace zqxml {

enum class Namespaces : bool { Off, On };

// Throws Message::XmlFailure at the first error, unless given another error handler. The reader is for one document,
// and for more while ReadsAsNew holds.
std::unique_ptr<xercesc::SAX2XMLReader> MakeSaxReader(Namespaces namespaces);

// Whether a reader of MakeSaxReader reads the next document as a new reader would; its scanner keeps some of what it
// read of a document, and then a new reader is needed.
bool ReadsAsNew(const xercesc::SAX2XMLReader& reader);

struct DomReleaser {
  void operator()(xercesc::DOMDocument* document) const { document->release(); }
};
using DomDocument = std::unique_ptr<xercesc::DOMDocument, DomReleaser>;

// A whole document, which has a document element, or Message::XmlFailure for the first error.
DomDocument ParseDom(const xercesc::InputSource& source, Namespaces namespaces);

// How deep outside documents may nest where they are walked by recursion. The document element is level 1.
inline constexpr size_t kMaxNestingDepth = 256;

// The same with namespaces, for a source that can be read twice. A well-formed document that nests deeper gives
// Message::ElementNotAllowed, which names the first element too deep.
DomDocument ParseShallowDom(const xercesc::InputSource& source);

// "message, line: 3, column: 17"
std::string DescribeParseError(const xercesc::SAXParseException& error);

}  // namespace zqxml
