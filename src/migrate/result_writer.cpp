#include "migrate/result_writer.h"

#include <xercesc/sax/AttributeList.hpp>

#include "xml/transcode.h"

namespace zqxml {

void ResultWriter::startElement(const XMLCh* name, xercesc::AttributeList& attributes) {
  CloseStartTag();
  text_.append(u"<").append(name);
  for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
    text_.append(u" ").append(attributes.getName(i)).append(u"=\"");
    AppendEscaped(attributes.getValue(i), TextPlace::AttributeValue);
    text_ += u'"';
  }
  inStartTag_ = true;
  trailingIndent_ = 0;
}

void ResultWriter::endElement(const XMLCh* name) {
  if (std::exchange(inStartTag_, false)) {
    text_.append(u"/>");
  } else {
    text_.append(u"</").append(name).append(u">");
  }
  trailingIndent_ = 0;
}

void ResultWriter::characters(const XMLCh* text, size_type length) {
  CloseStartTag();
  const std::u16string_view content(text, length);
  if (content.find_first_not_of(u" \t\n") != std::u16string_view::npos) {
    AppendEscaped(content, TextPlace::Content);
    trailingIndent_ = 0;
    return;
  }
  // Two indentations meet only where an element was removed. Keeping both would leave a blank line.
  text_.resize(text_.size() - trailingIndent_);
  text_.append(content);
  trailingIndent_ = length;
}

void ResultWriter::CloseStartTag() {
  if (std::exchange(inStartTag_, false)) text_ += u'>';
}

void ResultWriter::AppendEscaped(std::u16string_view text, TextPlace place) {
  for (const char16_t c : text) {
    const char32_t meant = RestoreControlChar(c);
    if (meant > '>') {  // No later character is ever escaped.
      text_ += c;
      continue;
    }
    const char ascii = static_cast<char>(meant);
    escape_.Reset();
    EscapeXmlText({&ascii, 1}, place, escape_);
    for (const char byte : escape_.GetString()) text_ += static_cast<char16_t>(byte);
  }
}

}  // namespace zqxml
