/*
 * Writes a list of field values as <field> elements, each with its id, the word for its type and a
 * content that depends on the type. Packed diaries and status histories are taken apart into one
 * element for each item. A type without a word in kFieldTypes is skipped without an error, but the
 * id of the first such field whose loss matters is remembered.
 */
#include "entry/field_writer.h"

#include <algorithm>
#include <new>

#include "entry/attachments.h"
#include "entry/field_types.h"
#include "structs/items.h"
#include "util/diary.h"
#include "util/exception.h"
#include "zqutl/bounded_copy.h"

namespace zqxml {
namespace {

// Lack of memory has a number of its own while a packed text is taken apart.
template <class Decode>
auto Decoded(Decode decode) {
  try {
    // Covers only the decoding. Lack of memory while the decoded items are written passes on
    // unchanged.
    return decode();
  } catch (const std::bad_alloc&) {
    throw ZQXMLException(Message::NoMemoryForDecoding);
  }
}

Element AddStampedItem(Element field, Text name, uint32_t time, std::string_view user) {
  const Element item = field.Add(name);
  item.AddSigned("date", time);
  item.AddText("user", CutText(user, ZQ_NAME_SIZE - 1));
  // Returned so that a diary can add its text; a status history item is complete with date and
  // user.
  return item;
}

void WriteStatusHistory(Element field, std::string_view packed) {
  for (const ZQStatusHistoryItem& item : Decoded([=] { return DecodeStatusHistory(packed); })) {
    AddStampedItem(field, "statusHistory", item.time, item.user);
  }
}

void WriteDiary(Element field, std::string_view packed) {
  for (const ZQDiaryItem& item : Decoded([=] { return DecodeDiary(packed); })) {
    AddStampedItem(field, "diary", item.time, item.user).AddText("diaryContent", item.text);
  }
}

void WriteContent(Element field, uint32_t fieldId, const ZQValueStruct& value) {
  switch (value.dataType) {
    case ZQ_DATA_TYPE_CHARACTER:
      // A status history comes as a character value, and only the field id tells it from ordinary
      // text.
      if (fieldId == kStatusHistoryFieldId) {
        WriteStatusHistory(field, TextOf(value.characterValue));
      } else {
        field.AddText(Token::value, value.characterValue);
      }
      break;
    case ZQ_DATA_TYPE_DIARY:
      WriteDiary(field, TextOf(value.diaryValue));
      break;
    case ZQ_DATA_TYPE_DECIMAL:
      field.AddText(Token::value, value.decimalValue);
      break;
    case ZQ_DATA_TYPE_ATTACHMENT:
      // With a null pointer the <field> stays, with id and type but no content.
      if (value.attachmentValue != nullptr) WriteFieldAttachment(field, *value.attachmentValue);
      break;
    case ZQ_DATA_TYPE_REAL:
      field.AddText(Token::value, FormatGeneralReal(value.realValue));
      break;
    default:
      // The other types are 32 bits in the same place of the union, and peers expect them all signed.
      field.AddSigned(Token::value, value.integerValue);
      break;
  }
}

// Of the types that cannot be written. Those that only fields have carry no data.
bool CarriesMeaning(ZQDataType dataType, FieldWriter::NullValue nulls) {
  switch (dataType) {
    case ZQ_DATA_TYPE_NULL:
      // A null is a loss only where the caller says that it clears the field; elsewhere leaving it
      // out changes nothing.
      return nulls == FieldWriter::NullValue::ClearsField;
    case ZQ_DATA_TYPE_KEYWORD:
    case ZQ_DATA_TYPE_BITMASK:
    case ZQ_DATA_TYPE_BYTES:
    case ZQ_DATA_TYPE_CURRENCY:
    case ZQ_DATA_TYPE_COORDINATES:
    case ZQ_DATA_TYPE_VIEW:
    case ZQ_DATA_TYPE_DISPLAY:
      return true;
    default:
      return false;
  }
}

}  // namespace

void FieldWriter::WriteFieldValueList(Element parent, const ZQFieldValueList* values, NullValue nulls) {
  if (values == nullptr) return;
  for (const auto& [fieldId, value] : Items(*values)) {
    const FieldType* const type = std::ranges::find(kFieldTypes, value.dataType, &FieldType::dataType);
    if (type != std::end(kFieldTypes)) {
      const Element field = parent.Add(Token::field);
      field.SetAttribute("id", FormatSigned(fieldId));
      field.SetAttribute(Token::type, type->word);
      WriteContent(field, fieldId, value);
    } else if (!firstLostFieldId_ && CarriesMeaning(value.dataType, nulls)) {
      firstLostFieldId_ = fieldId;
    }
  }
}

}  // namespace zqxml
