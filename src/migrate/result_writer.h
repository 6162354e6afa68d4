#pragma once

#include <string>
#include <utility>

#include <xalanc/PlatformSupport/FormatterListener.hpp>

namespace zqxml {

// Turns the transform of a tree from BuildSourceTree into text. Of the attributes it writes only the packed ones, so a
// stylesheet can add none, and the elements that it adds take the default namespace of their parent.
class ResultWriter final : public xalanc::FormatterListener {
 public:
  ResultWriter() : FormatterListener(OUTPUT_METHOD_OTHER) {}

  std::u16string TakeText() { return std::move(text_); }

  void startElement(const XMLCh* name, xercesc::AttributeList& attributes) override;
  void endElement(const XMLCh* name) override;
  void characters(const XMLCh* text, size_type length) override;

  // Neither the source trees nor the stylesheets give rise to any other content.
  void cdata(const XMLCh* /*text*/, size_type /*length*/) override {}
  void charactersRaw(const XMLCh* /*text*/, size_type /*length*/) override {}
  void ignorableWhitespace(const XMLCh* /*text*/, size_type /*length*/) override {}
  void comment(const XMLCh* /*text*/) override {}
  void entityReference(const XMLCh* /*name*/) override {}
  void processingInstruction(const XMLCh* /*target*/, const XMLCh* /*data*/) override {}
  void setDocumentLocator(const xercesc::Locator* /*locator*/) override {}
  void startDocument() override {}
  void endDocument() override {}
  void resetDocument() override {}

 private:
  void CloseStartTag();

  std::u16string text_;
  bool inStartTag_ = false;
  size_t trailingIndent_ = 0;  // The length of the last thing written, if that was a text of white space only.
};

}  // namespace zqxml
