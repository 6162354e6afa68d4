#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zqxml {

// What the parse of a definition document learns of the document as it goes, and what it asks of whoever gave it.
class DefinitionDocument {
 public:
  // The XML declaration that the document starts with, or empty: captured form data keep it.
  virtual std::string_view Declaration() const = 0;

  // Told once, at the first object that is not an image, the format version that it states, if it states one. It
  // may end the parse by throwing.
  virtual void MeetVersion(std::optional<uint32_t> stated) = 0;

 protected:
  ~DefinitionDocument() = default;
};

// The XML declaration that a document's first bytes start with, after any UTF-8 mark, or empty.
std::string_view DeclarationOf(std::string_view start);

}  // namespace zqxml
