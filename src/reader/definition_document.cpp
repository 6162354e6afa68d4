/*
 * Cuts the XML declaration out of a document's first bytes; the result is a view into the caller's
 * bytes, not a copy.
 */
#include "reader/definition_document.h"

#include "xml/white_space.h"

namespace zqxml {

std::string_view DeclarationOf(std::string_view start) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  constexpr std::string_view kOpening = "<?xml";
  constexpr std::string_view kClosing = "?>";
  if (start.starts_with(kByteOrderMark)) start.remove_prefix(kByteOrderMark.size());
  const size_t end = start.find(kClosing);
  // A closing mark after the opening guarantees that the character behind "<?xml" exists. It must
  // be white space, so "<?xml-stylesheet ?>" gives an empty result.
  if (!start.starts_with(kOpening) || end == std::string_view::npos ||
      kXmlWhiteSpace.find(start[kOpening.size()]) == std::string_view::npos) {
    return {};
  }
  return start.substr(0, end + kClosing.size());
}

}  // namespace zqxml
