#pragma once

#include <cstdint>
#include <optional>

#include "xml/element.h"
#include "zqxml/entries.h"

namespace zqxml {

// Writes the <field> elements of one call, and notes the first value that the format has no form for.
class FieldWriter {
 public:
  // Where a null value tells the server to clear the field, leaving it out loses something.
  enum class NullValue { SaysNothing, ClearsField };

  // A null list is empty. Throws Message::BadDiary, BadStatusHistory or NoMemoryForDecoding.
  void WriteFieldValueList(Element parent, const ZQFieldValueList* values, NullValue nulls = NullValue::SaysNothing);

  std::optional<uint32_t> FirstLostFieldId() const { return firstLostFieldId_; }

 private:
  std::optional<uint32_t> firstLostFieldId_;
};

}  // namespace zqxml
