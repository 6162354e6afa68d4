// How a mapping addresses a field's value, for both directions.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "keywords/keywords.h"
#include "zqxml/values.h"

namespace zqxml {

inline constexpr uint32_t kPasswordFieldId = 102;
inline constexpr uint32_t kSecondPasswordFieldId = 123;  // Encrypted on output only.

enum class FieldPart : uint8_t {
  Whole,
  CurrencyValue,
  CurrencyCode,
  CurrencyConversionDate,
  AttachmentName,
  AttachmentOrigSize,
  AttachmentData,
};

// The empty name is the whole value; nothing for a name that is no part.
std::optional<FieldPart> FieldPartFromName(std::u16string_view name);

// The data type that holds the values of an XML Schema type; null for a type that is not supported.
ZQDataType DataTypeOfXsdType(Token xsdType);

// The texts point into the mapping document.
struct FieldBinding {
  uint32_t fieldId = 0;
  FieldPart part = FieldPart::Whole;
  std::u16string_view xsdTypeName;
  std::u16string_view defaultAttachName;
};

}  // namespace zqxml
