#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>

#include "util/message.h"

namespace zqxml {

// A place in a document being parsed.
struct Position {
  uint64_t line = 0;
  uint64_t column = 0;
};

// A failure on its way to the caller's status list. Making or copying one never allocates.
class ZQXMLException : public std::exception {
 public:
  explicit ZQXMLException(Message code, std::string_view text = {}) noexcept;

  // "line: 3, column 17", or no text without a position.
  ZQXMLException(Message code, std::optional<Position> position) noexcept;

  // "name, line: 3, column 17", or no text without a position.
  ZQXMLException(Message code, std::string_view name, std::optional<Position> position) noexcept;

  // "<name>"
  static ZQXMLException AboutElement(Message code, std::string_view name) noexcept;

  Message Code() const noexcept { return code_; }

  // For a failure in the text that a document of an older version was migrated to, whose positions are not those of
  // the caller's document: says so after its text, if it has one.
  void PlaceInMigratedText(uint32_t version) noexcept;

  // What the status entry appends to the catalog's text.
  const char* what() const noexcept override { return text_; }

 private:
  void Append(std::string_view text) noexcept;
  void Append(Position position) noexcept;

  Message code_;
  char text_[256] = "";
};

}  // namespace zqxml
