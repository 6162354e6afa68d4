/*
 * Writes text into UTF-16 markup one character at a time, sending those that may need escaping
 * through EscapeXmlText as single ASCII bytes.
 */
#include "migrate/markup.h"

#include "util/text_builder.h"
#include "xml/transcode.h"

namespace zqxml {

void AppendEscaped(std::u16string_view text, TextPlace place, std::u16string& markup) {
  ZQGNString escaped(ZQGNString::kShortTextGrowthStep);
  for (const char16_t c : text) {
    const char32_t meant = RestoreControlChar(c);
    if (meant > '>') {  // No later character is ever escaped.
      // Copied as it came, not as RestoreControlChar gave it.
      markup += c;
      continue;
    }
    const char ascii = static_cast<char>(meant);
    escaped.Reset();
    EscapeXmlText({&ascii, 1}, place, escaped);
    for (const char byte : escaped.GetString()) markup += static_cast<char16_t>(byte);
  }
}

}  // namespace zqxml
