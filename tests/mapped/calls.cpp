/*
 * Turns the mapped entry calls into functions from strings to one string, so that a test compares
 * a single text. MapInput picks the create, set or service call for MapWith, which flattens the
 * records with DescribeRecords or a failure with DescribeFailure; Render does the same for the
 * calls that write XML. Rules that hold for whichever case is run, such as correct parent pointers
 * and no result after a failure, are checked on the way.
 */
#include "mapped/calls.h"

#include <gtest/gtest.h>

#include "crypt/buffer.h"
#include "mapped/records.h"
#include "structs/items.h"
#include "structs/owned.h"
#include "util/numbers.h"
#include "zqutl/attachment_packing.h"

namespace zqxml::test {
namespace {

// Null gives a bare - while empty text gives '', so the two cannot be confused in an expected
// string.
std::string Quoted(const char* text) { return text != nullptr ? "'" + std::string(text) + "'" : "-"; }

std::string Describe(const ZQAttachment& attachment) {
  const std::string head = "file " + Quoted(attachment.name) + " " + FormatSigned(attachment.originalSize);
  // Content is shown for buffers only; an attachment at another location ends after its name and
  // size.
  if (attachment.location.locType != ZQ_LOCATION_BUFFER) return head;
  EXPECT_EQ(attachment.compressedSize, attachment.location.buffer.size);
  return head + " '" + std::string(AsText(UnpackAttachment(Items(attachment.location.buffer)).value())) + "'";
}

// Calls itself for the children with the address of their record as the parent; the outermost call
// passes nullptr, which top-level records must hold.
template <class List>
std::string DescribeRecords(const List& list, const void* parent) {
  std::string text;
  for (const auto& record : Items(list)) {
    EXPECT_EQ(record.parent, parent);
    std::string content;
    for (const ZQFieldValue& field : Items(record.values)) {
      // The qualifier is needed: the attachment overload in this unnamed namespace hides the one
      // for values from an unqualified call.
      content += " " + std::to_string(field.fieldId) + "=" + test::Describe(field.value);
    }
    if (record.children.count > 0) content += " " + DescribeRecords(record.children, &record);
    // Each part of the content starts with a space, so the first character is dropped: " 1='a'
    // 2=null" becomes F(1='a' 2=null). Erasing from an empty content does nothing and gives F().
    text += (text.empty() ? "" : " ") + std::string(record.formName) + "(" + content.erase(0, 1) + ")";
  }
  return text;
}

template <class List>
std::string MapWith(uint32_t (*map)(const char*, const char*, const char*, List*, ZQStatusList*),
                    const std::string& mapping, const std::string& input, const char* mode) {
  Owned<List> records;
  Status status;
  const uint32_t result = map(mapping.c_str(), input.c_str(), mode, &*records, status);
  if (result == ZQ_STATUS_OK) return DescribeRecords(*records, nullptr);
  // A failed call must leave the list empty.
  EXPECT_EQ(records->records, nullptr);
  return DescribeFailure(result, status);
}

}  // namespace

std::string InMapping(std::string_view declarations) {
  return "<zqDocMapping>" + std::string(declarations) + "</zqDocMapping>";
}

std::string InForm(std::string_view formName, std::string_view declarations) {
  // The key attributes are present though empty, because the input calls refuse a form that lacks
  // foreignKeyId with 8967.
  return "<formMapping><form formName='" + std::string(formName) + "' primaryKeyId='' foreignKeyId=''/>" +
         std::string(declarations) + "</formMapping>";
}

std::string Leaf(std::string_view name, uint32_t fieldId, std::string_view attributes) {
  return "<element name='" + std::string(name) + "' dataType='string' " + std::string(attributes) +
         "><fieldMapping zqFieldId='" + std::to_string(fieldId) + "'/></element>";
}

std::string Describe(const ZQValueStruct& value) {
  switch (value.dataType) {
    case ZQ_DATA_TYPE_NULL:
      return "null";
    case ZQ_DATA_TYPE_CHARACTER:
      return Quoted(value.characterValue);
    case ZQ_DATA_TYPE_INTEGER:
      return "int " + FormatSigned(value.integerValue);
    case ZQ_DATA_TYPE_DECIMAL:
      return "decimal " + Quoted(value.decimalValue);
    case ZQ_DATA_TYPE_REAL:
      return "real " + FormatGeneralReal(value.realValue);
    case ZQ_DATA_TYPE_TIME:
      return "time " + FormatUnsigned(value.timeValue);
    case ZQ_DATA_TYPE_DATE:
      return "day " + FormatSigned(value.dateValue);
    case ZQ_DATA_TYPE_TIME_OF_DAY:
      return "second " + FormatSigned(value.timeOfDayValue);
    case ZQ_DATA_TYPE_ATTACHMENT:
      return Describe(*value.attachmentValue);
    case ZQ_DATA_TYPE_CURRENCY:
      return "money " + Quoted(value.currency->value) + " " + Quoted(value.currency->currencyCode) + " " +
             FormatUnsigned(value.currency->conversionDate);
    // An unlisted type shows its number, so the comparison fails with a readable text.
    default:
      return "type " + FormatUnsigned(value.dataType);
  }
}

std::string DescribeFailure(uint32_t result, Status& status) {
  EXPECT_EQ(result, ZQ_STATUS_ERROR);
  EXPECT_EQ(status.List().count, 1U);
  const std::string text = status.AppendedText();
  // Without appended text the number stands alone, as in "8944" against "8961 <b>".
  return std::to_string(status.Number()) + (text.empty() ? "" : " " + text);
}

std::string MapInput(Call call, const std::string& mapping, const std::string& input, const char* mode) {
  if (call == Call::Create) return MapWith(GetComplexEntryCreateFromXML, mapping, input, mode);
  // Set and service have the same function type, so one conditional can choose between them;
  // create fills another list type and needs its own instantiation of MapWith.
  return MapWith(call == Call::Set ? GetComplexEntrySetFromXML : GetComplexEntryServiceFromXML, mapping, input, mode);
}

std::string Render(Call call, const std::string& mapping, const ComplexEntryGetRecordList* lists,
                   ZQPropList* connection, bool withDeclaration) {
  Owned<char*> text;
  Status status;
  // Get selects the get call; the other values of Call go to the service one.
  const uint32_t result =
      call == Call::Get
          ? GetComplexEntryGetToXML(mapping.c_str(), lists, connection, withDeclaration, &*text, status)
          : GetComplexEntryServiceToXML(mapping.c_str(), lists, connection, withDeclaration, &*text, status);
  // A success that yields no text stays distinct from one that yields an empty text.
  if (result == ZQ_STATUS_OK) return *text != nullptr ? *text : "(null)";
  EXPECT_EQ(*text, nullptr);
  return DescribeFailure(result, status);
}

ZQValueStruct Characters(const char* text) {
  // The cast only satisfies the member's type: the value borrows the text, which must be neither
  // written to nor freed through it.
  return {.dataType = ZQ_DATA_TYPE_CHARACTER, .characterValue = const_cast<char*>(text)};
}

}  // namespace zqxml::test
