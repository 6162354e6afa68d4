/*
 * Builds the text as events arrive, leaving each start tag open until the next event shows whether
 * the element is empty.
 */
#include "migrate/result_writer.h"

#include <xercesc/sax/AttributeList.hpp>

#include "migrate/markup.h"
#include "xml/transcode.h"

namespace zqxml {

void ResultWriter::startElement(const XMLCh* name, xercesc::AttributeList& attributes) {
  CloseStartTag();
  text_.append(u"<").append(name);
  // The packed value is escaped already and starts with its own space, so it follows the name as
  // it is.
  text_.append(ViewOf(attributes.getValue(kPackedAttributes.data())));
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
    AppendEscaped(content, TextPlace::Content, text_);
    trailingIndent_ = 0;
    return;
  }
  // Two indentations meet only where an element was removed. Keeping both would leave a blank line.
  text_.resize(text_.size() - trailingIndent_);
  // After a removed element, "\n    " and then "\n  " leave just the second: 5 characters go, 3
  // come.
  text_.append(content);
  trailingIndent_ = length;
}

void ResultWriter::CloseStartTag() {
  if (std::exchange(inStartTag_, false)) text_ += u'>';
}

}  // namespace zqxml
