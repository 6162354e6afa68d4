#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <xalanc/PlatformSupport/FormatterListener.hpp>

#include "util/text_builder.h"
#include "xml/serializer.h"

namespace zqxml {

// Turns the result of a transform into UTF-16 text that parses back to the very same texts and attribute values. It
// stands in for Xalan's serialiser so that migrated documents are escaped like all others that the library writes.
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
  void AppendEscaped(std::u16string_view text, TextPlace place);

  std::u16string text_;
  ZQGNString escape_{ZQGNString::kShortTextGrowthStep};
  bool inStartTag_ = false;
  size_t trailingIndent_ = 0;  // The length of the last thing written, if that was a text of white space only.
};

}  // namespace zqxml
