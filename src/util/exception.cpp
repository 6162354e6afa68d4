#include "util/exception.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "zqutl/bounded_copy.h"

namespace zqxml {

ZQXMLException::ZQXMLException(Message code, std::string_view text) noexcept : code_(code) { Append(text); }

ZQXMLException::ZQXMLException(Message code, std::optional<Position> position) noexcept : code_(code) {
  if (position) Append(*position);
}

ZQXMLException::ZQXMLException(Message code, std::string_view name, std::optional<Position> position) noexcept
    : code_(code) {
  if (!position) return;
  Append(name);
  Append(", ");
  Append(*position);
}

ZQXMLException ZQXMLException::AboutElement(Message code, std::string_view name) noexcept {
  ZQXMLException exception(code, "<");
  exception.Append(name);
  exception.Append(">");
  return exception;
}

void ZQXMLException::PlaceInMigratedText(uint32_t version) noexcept {
  if (text_[0] == '\0') return;
  char text[64];
  std::snprintf(text, sizeof text, ", in the document as migrated from version %" PRIu32, version);
  Append(text);
}

void ZQXMLException::Append(std::string_view text) noexcept {
  const size_t length = std::strlen(text_);
  CopyBounded(text_ + length, text, sizeof text_ - 1 - length);
}

void ZQXMLException::Append(Position position) noexcept {
  char text[64];
  std::snprintf(text, sizeof text, "line: %" PRIu64 ", column %" PRIu64, position.line, position.column);
  Append(text);
}

}  // namespace zqxml
