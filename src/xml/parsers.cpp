#include "xml/parsers.h"

#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/exception.h"
#include "xml/runtime.h"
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

}  // namespace

std::unique_ptr<xercesc::SAX2XMLReader> MakeSaxReader(Namespaces namespaces) {
  RequireXmlLibraries();
  std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
  // The other scanners read external entities and expand them without limit, whatever is switched off.
  reader->setProperty(XMLUni::fgXercesScannerName, const_cast<XMLCh*>(XMLUni::fgWFXMLScanner));
  reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, namespaces == Namespaces::On);
  reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
  reader->setFeature(XMLUni::fgXercesSchema, false);
  reader->setErrorHandler(&stopAtFirstError);
  return reader;
}

DomDocument ParseDom(const xercesc::InputSource& source, Namespaces namespaces) {
  RequireXmlLibraries();
  xercesc::XercesDOMParser parser;
  parser.useScanner(XMLUni::fgWFXMLScanner);
  parser.setDoNamespaces(namespaces == Namespaces::On);
  parser.setErrorHandler(&stopAtFirstError);
  parser.parse(source);
  DomDocument document(parser.adoptDocument());
  if (!document || document->getDocumentElement() == nullptr) throw ZQXMLException(Message::XmlFailure);
  return document;
}

std::string DescribeParseError(const xercesc::SAXParseException& error) {
  return ToLocalLossy(ViewOf(error.getMessage())) + ", line: " + std::to_string(error.getLineNumber()) +
         ", column: " + std::to_string(error.getColumnNumber());
}

}  // namespace zqxml
