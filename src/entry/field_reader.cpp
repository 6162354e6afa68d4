/*
 * Reads <field> elements into typed values at the end of a list. The type attribute gives the data
 * type and the first child that can hold a value gives the content; ReadValue brings the two
 * together. Where they yield no value, the field still gets its item, with a null value. Only the
 * status history field is left out of the list.
 */
#include "entry/field_reader.h"

#include <algorithm>

#include "entry/attachments.h"
#include "entry/field_types.h"
#include "util/diary.h"
#include "util/numbers.h"

namespace zqxml {
namespace {

ZQDataType DataTypeOf(const DomElement& field) {
  const std::string word = AttributeText(field, u"type").value_or("");
  const FieldType* const type = std::ranges::find(kFieldTypes, std::string_view(word), &FieldType::word);
  // A missing or unknown word is no error: the field is read as null.
  return type != std::end(kFieldTypes) ? type->dataType : ZQDataType{ZQ_DATA_TYPE_NULL};
}

// The first child that can hold a value decides, whatever the type of the field.
struct Content {
  enum class Kind { None, Value, Diary, Attachment };

  Kind kind = Kind::None;
  const DomElement* element = nullptr;
};

Content FindContent(const DomElement& field) {
  // Document order decides, not a ranking of the names: a <diary> before a <value> wins.
  for (const DomElement& child : ChildElements(field)) {
    const std::u16string_view name = NameOf(child);
    if (name == u"value") return {Content::Kind::Value, &child};
    if (name == u"diary") return {Content::Kind::Diary, &child};
    if (name == u"attachValue") return {Content::Kind::Attachment, &child};
  }
  return {};
}

std::string PlainText(Content content) {
  if (content.kind == Content::Kind::Value) return LeafText(*content.element);
  if (content.kind == Content::Kind::Diary) return ChildText(*content.element, u"diaryContent");
  // An attachment has no text, so a CHAR field that holds one reads as empty and a number field
  // stays null.
  return {};
}

const DomElement* NextDiary(const DomElement& diary) {
  const DomElement* next = diary.getNextElementSibling();
  while (next != nullptr && NameOf(*next) != u"diary") next = next->getNextElementSibling();
  return next;
}

// A lone item without time and user is a new text for the server to add, and stays plain.
bool IsPackedDiary(Content content) {
  if (content.kind != Content::Kind::Diary) return false;
  const DomElement& first = *content.element;
  // A single item with only the content "hello" stays "hello"; with a user, a date or a second
  // <diary> beside it, it is packed.
  return NextDiary(first) != nullptr || FindChildElement(first, u"date") != nullptr ||
         FindChildElement(first, u"user") != nullptr;
}

std::string PackDiary(const DomElement& first) {
  std::string packed;
  for (const DomElement* diary = &first; diary != nullptr; diary = NextDiary(*diary)) {
    const uint32_t time = ParseUnsigned(ChildText(*diary, u"date"));
    const std::string user = ChildText(*diary, u"user");
    const std::string text = ChildText(*diary, u"diaryContent");
    // An item that cannot be packed refuses the whole document; the part packed so far is local
    // and is dropped.
    if (!AppendDiaryItem(packed, {time, user, text})) Refuse(kImproperFieldsText);
  }
  return packed;
}

// Without a text the value stays null.
void StoreNumber(ZQDataType dataType, std::string_view text, ZQValueStruct& value) {
  if (text.empty()) return;
  // Set only once there is a text, so an INT field with an empty <value> stays null instead of
  // becoming 0.
  value.dataType = dataType;
  switch (dataType) {
    case ZQ_DATA_TYPE_INTEGER:
      value.integerValue = ParseSigned(text);
      break;
    case ZQ_DATA_TYPE_REAL:
      value.realValue = ParseReal(text);
      break;
    case ZQ_DATA_TYPE_ENUM:
      value.enumValue = ParseUnsigned(text);
      break;
    case ZQ_DATA_TYPE_TIME:
      // The bits are kept, not the number: a parsed 4294967295 is stored as -1.
      value.timeValue = static_cast<int32_t>(ParseUnsigned(text));
      break;
    case ZQ_DATA_TYPE_DATE:
      value.dateValue = ParseSigned(text);
      break;
    case ZQ_DATA_TYPE_TIME_OF_DAY:
      value.timeOfDayValue = static_cast<int32_t>(ParseUnsigned(text));
      break;
    default:
      // Of the types in kFieldTypes only ULONG gets here.
      value.unsignedLongValue = ParseUnsigned(text);
      break;
  }
}

void ReadValue(ZQDataType dataType, Content content, ZQValueStruct& value) {
  switch (dataType) {
    case ZQ_DATA_TYPE_NULL:
      break;
    case ZQ_DATA_TYPE_CHARACTER:
      // The text is duplicated before the type is set, so if that throws the value is still null.
      // Unlike numbers, text types keep their type even when the text is empty.
      value.characterValue = DuplicateText(PlainText(content));
      value.dataType = dataType;
      break;
    case ZQ_DATA_TYPE_DECIMAL:
      value.decimalValue = DuplicateText(PlainText(content));
      value.dataType = dataType;
      break;
    case ZQ_DATA_TYPE_DIARY:
      value.diaryValue = DuplicateText(IsPackedDiary(content) ? PackDiary(*content.element) : PlainText(content));
      value.dataType = dataType;
      break;
    case ZQ_DATA_TYPE_ATTACHMENT:
      // An ATTACH field without an <attachValue> stays null.
      if (content.kind != Content::Kind::Attachment) break;
      // Zeroed because ReadFieldAttachment sets only what the element gives and expects zero
      // elsewhere.
      value.attachmentValue = NewZeroed<ZQAttachment>();
      value.dataType = dataType;
      ReadFieldAttachment(*content.element, *value.attachmentValue);
      break;
    default:
      StoreNumber(dataType, PlainText(content), value);
      break;
  }
}

void ReadField(const DomElement& field, ZQFieldValueList& values) {
  const uint32_t fieldId = NumberAttribute(field, u"id").value_or(0);
  // Returns before an item is appended, so the list gets no empty entry for it.
  if (fieldId == kStatusHistoryFieldId) return;  // Only the server sets it.
  // Appended before the value is read, so if reading throws, the list already holds this item,
  // perhaps only partly filled. A field without an id gets 0.
  ZQFieldValue& item = AppendItem(values);
  item.fieldId = fieldId;
  ReadValue(DataTypeOf(field), FindContent(field), item.value);
}

}  // namespace

void ReadFieldValueList(const DomElements& fields, ZQFieldValueList& values) {
  for (const DomElement* field : fields) ReadField(*field, values);
}

void ReadEntryValues(const DomElement& entry, ZQFieldValueList& values) {
  // Looks only at direct children; a <field> deeper in the entry is not read.
  for (const DomElement& child : ChildElements(entry)) {
    if (NameOf(child) == u"field") ReadField(child, values);
  }
}

}  // namespace zqxml
