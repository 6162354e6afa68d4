#include "reader/document_head.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include "reader/leaves.h"
#include "util/numbers.h"
#include "xml/white_space.h"

namespace zqxml {
namespace {

constexpr size_t kHeadSize = 1023;
constexpr std::string_view kVersionAttribute = "zqDocVersion";
constexpr size_t kNowhere = std::string_view::npos;

// A file is searched in pieces that overlap by more than any object's start tag.
constexpr size_t kPieceSize = size_t{64} * 1024;
constexpr size_t kOverlap = size_t{4} * 1024;

bool IsWhiteSpace(char c) { return kXmlWhiteSpace.find(c) != kNowhere; }

std::string_view DeclarationOf(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  constexpr std::string_view kStart = "<?xml";
  constexpr std::string_view kEnd = "?>";
  text = text.substr(0, kHeadSize);
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const size_t end = text.find(kEnd);
  if (!text.starts_with(kStart) || end == kNowhere || !IsWhiteSpace(text[kStart.size()])) return {};
  return text.substr(0, end + kEnd.size());
}

// Here any mention counts, and the number is whatever stands where =" would end.
std::optional<uint32_t> VersionInHead(std::string_view text) {
  const size_t name = text.substr(0, kHeadSize).find(kVersionAttribute);
  if (name == kNowhere) return std::nullopt;
  return ParseUnsigned(text.substr(std::min(name + kVersionAttribute.size() + 2, text.size())));
}

bool EndsWhereAnAttributeMayStart(std::string_view text) {
  const size_t bracket = text.find_last_of("<>");
  if (bracket == kNowhere || text[bracket] != '<' || !IsWhiteSpace(text.back())) return false;
  return text[bracket + 1] != '!' && text[bracket + 1] != '?';
}

// The value that follows an attribute's name, if it is there in full.
std::optional<std::string_view> AttributeValue(std::string_view text) {
  const size_t quote = text.find_first_not_of("= \t\n\r");
  if (quote == kNowhere || (text[quote] != '"' && text[quote] != '\'')) return std::nullopt;
  const size_t end = text.find(text[quote], quote + 1);
  if (end == kNowhere) return std::nullopt;
  return text.substr(quote + 1, end - quote - 1);
}

// Images carry no version, so the first object that does may come late. A mention in someone's text must not count.
std::optional<uint32_t> VersionFurtherOn(std::string_view text) {
  while (const void* name = memmem(text.data(), text.size(), kVersionAttribute.data(), kVersionAttribute.size())) {
    const std::string_view before(text.data(), static_cast<const char*>(name));
    text.remove_prefix(before.size() + kVersionAttribute.size());
    if (!EndsWhereAnAttributeMayStart(before)) continue;
    if (const auto value = AttributeValue(text)) return ParseUnsigned(*value);
  }
  return std::nullopt;
}

std::optional<uint32_t> VersionOf(std::string_view text) {
  const auto version = VersionInHead(text);
  return version ? version : VersionFurtherOn(text);
}

// False at a NUL: from there on the text is not in an encoding that can be searched.
bool CutAtNul(std::string_view& text) {
  const size_t end = text.find('\0');
  text = text.substr(0, end);
  return end == kNowhere;
}

}  // namespace

DocumentHead ReadDocumentHead(InputDocument& document) {
  std::string_view text = document.Peek(0, kPieceSize);
  bool isSearchable = CutAtNul(text);
  if (text.empty()) return {};
  DocumentHead head{.declaration = std::string(DeclarationOf(text))};
  std::optional<uint32_t> version = VersionOf(text);
  // Each new piece is searched with the end of the one before, and only they are held.
  for (size_t offset = 0; !version && isSearchable && !document.IsWhole();) {
    offset += text.size() - kOverlap;
    text = document.Peek(offset, kOverlap + kPieceSize);
    isSearchable = CutAtNul(text);
    version = VersionFurtherOn(text);
  }
  head.version = version.value_or(ZQ_CURRENT_DOC_VERSION);
  return head;
}

}  // namespace zqxml
