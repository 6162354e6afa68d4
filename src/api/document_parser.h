#pragma once

#include <string>
#include <utility>
#include <vector>

#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "reader/handler.h"
#include "zqxml/status.h"

namespace zqxml {

// Turns the SAX events of one document into calls on the handler at the top of the stack.
class ZQXMLDocumentParser final : private xercesc::DefaultHandler {
 public:
  // The kind of document is chosen by its first handler, which is made with the context and these arguments. The
  // reader has namespaces off. Its warnings are added to the status list; its errors and the handlers' are thrown.
  template <class TopHandler, class... Arguments>
  static void Parse(xercesc::SAX2XMLReader& reader, const xercesc::InputSource& source, ZQStatusList* status,
                    Arguments&&... arguments) {
    ZQXMLDocumentParser parser(reader, status);
    parser.context_.stack.Push<TopHandler>(parser.context_, std::forward<Arguments>(arguments)...);
    reader.parse(source);
  }

 private:
  struct OpenElement {
    Token token;
    Role role;
  };

  ZQXMLDocumentParser(xercesc::SAX2XMLReader& reader, ZQStatusList* status);
  ~ZQXMLDocumentParser() override;

  void setDocumentLocator(const xercesc::Locator* locator) override;
  void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* name,
                    const xercesc::Attributes& attributes) override;
  void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* name) override;
  void characters(const XMLCh* chars, XMLSize_t length) override;

  void warning(const xercesc::SAXParseException& problem) override;
  void error(const xercesc::SAXParseException& problem) override;
  void fatalError(const xercesc::SAXParseException& problem) override;

  void Open();
  void OpenWithinText();
  void DeliverText();

  xercesc::SAX2XMLReader& reader_;
  ZQStatusList* status_;
  ZQXMLHandlerContext context_;
  std::vector<OpenElement> openElements_;

  bool wantsText_ = false;
  std::string text_;
  char16_t highSurrogate_ = 0;  // The reader may cut a long text between the two halves of a character.
};

}  // namespace zqxml
