#include "mapped/value_to_text.h"

#include <cmath>

#include "crypt/key_settings.h"
#include "crypt/zqencrypt.h"
#include "structs/items.h"
#include "structs/text_of.h"
#include "util/base64.h"
#include "util/diary.h"
#include "util/exception.h"
#include "util/numbers.h"
#include "xml/transcode.h"
#include "xml/xsd_dates.h"
#include "zqutl/attachment_packing.h"
#include "zqutl/bounded_copy.h"

namespace zqxml {
namespace {

std::string TimestampText(int32_t time) { return FormatXsdDateTime(static_cast<uint32_t>(time)); }

std::string RealText(double number) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "INF" : "-INF";
  return FormatFixedReal(number);
}

// A status that was never reached is written with the time 0.
std::string StatusHistoryText(std::string_view packed) {
  std::string text;
  for (const ZQStatusHistoryItem& item : DecodeStatusHistory(packed)) {
    text.append(FormatXsdDateTime(item.time)).push_back(kPartSeparator);
    text.append(CutText(item.user, ZQ_NAME_SIZE - 1)).push_back(kItemTerminator);
  }
  return text;
}

std::string CharacterText(const char* text, uint32_t fieldId) {
  if (text == nullptr) return {};
  switch (fieldId) {
    case kPasswordFieldId:
      return EncryptCharPasswordEx(text, GetKeySettings().keyBlocks.password);
    case kSecondPasswordFieldId:
      return EncryptUnlessEncrypted(text, GetKeySettings().keyBlocks.secondPassword);
    case kStatusHistoryFieldId:
      return StatusHistoryText(text);
    default:
      return text;
  }
}

std::string DateText(int32_t dayNumber, std::u16string_view xsdTypeName) {
  const Token xsdType = LookupKeyword(xsdTypeName);
  if (DataTypeOfXsdType(xsdType) != ZQ_DATA_TYPE_DATE) {
    throw ZQXMLException::AboutElement(Message::UnsupportedType, ToLocalLossy(xsdTypeName));
  }
  return FormatXsdDatePart(xsdType, static_cast<uint32_t>(dayNumber));
}

std::string CurrencyText(const ZQCurrencyStruct& currency, FieldPart part) {
  switch (part) {
    case FieldPart::CurrencyValue:
      return std::string(TextOf(currency.value));
    case FieldPart::CurrencyCode:
      return std::string(TextOf(currency.currencyCode));
    case FieldPart::CurrencyConversionDate:
      return TimestampText(currency.conversionDate);
    default:
      return {};
  }
}

// Content that is held in a file is not fetched.
std::string AttachmentDataText(const ZQAttachLocation& location) {
  if (location.locType != ZQ_LOCATION_BUFFER || Items(location.buffer).empty()) return {};
  const std::optional<std::vector<uint8_t>> content = UnpackAttachment(Items(location.buffer));
  if (!content) throw ZQXMLException(Message::AttachmentSizeMismatch);
  return Base64EncodeLines(*content);
}

std::string AttachmentText(const ZQAttachment& attachment, FieldPart part) {
  switch (part) {
    case FieldPart::AttachmentName:
      return std::string(TextOf(attachment.name));
    case FieldPart::AttachmentOrigSize:
      return FormatSigned(attachment.originalSize);
    case FieldPart::AttachmentData:
      return AttachmentDataText(attachment.location);
    default:
      return {};
  }
}

}  // namespace

std::string EntryValueToText(const ZQValueStruct& value, const FieldBinding& binding) {
  switch (value.dataType) {
    case ZQ_DATA_TYPE_NULL:
      return {};
    case ZQ_DATA_TYPE_INTEGER:
      return FormatSigned(value.integerValue);
    case ZQ_DATA_TYPE_ENUM:
      return FormatSigned(value.enumValue);
    case ZQ_DATA_TYPE_REAL:
      return RealText(value.realValue);
    case ZQ_DATA_TYPE_CHARACTER:
      return CharacterText(value.characterValue, binding.fieldId);
    case ZQ_DATA_TYPE_DIARY:
      return std::string(TextOf(value.diaryValue));
    case ZQ_DATA_TYPE_DECIMAL:
      return std::string(TextOf(value.decimalValue));
    case ZQ_DATA_TYPE_TIME:
      return TimestampText(value.timeValue);
    case ZQ_DATA_TYPE_DATE:
      return DateText(value.dateValue, binding.xsdTypeName);
    case ZQ_DATA_TYPE_TIME_OF_DAY:
      return FormatXsdTime(value.timeOfDayValue);
    case ZQ_DATA_TYPE_CURRENCY:
      return value.currency ? CurrencyText(*value.currency, binding.part) : "";
    case ZQ_DATA_TYPE_ATTACHMENT:
      return value.attachmentValue ? AttachmentText(*value.attachmentValue, binding.part) : "";
    default:
      throw ZQXMLException::AboutElement(Message::UnsupportedType, "");
  }
}

std::optional<std::string_view> HeldText(const ZQValueStruct& value) {
  const char* text = nullptr;
  switch (value.dataType) {
    case ZQ_DATA_TYPE_CHARACTER:
      text = value.characterValue;
      break;
    case ZQ_DATA_TYPE_DIARY:
      text = value.diaryValue;
      break;
    case ZQ_DATA_TYPE_DECIMAL:
      text = value.decimalValue;
      break;
    case ZQ_DATA_TYPE_VIEW:
      text = value.viewValue;
      break;
    case ZQ_DATA_TYPE_DISPLAY:
      text = value.displayValue;
      break;
    default:
      break;
  }
  if (text == nullptr) return std::nullopt;
  return text;
}

std::string EncryptUnlessEncrypted(std::string_view password, ByteView keyBlock) {
  // Counting bytes would let a clear password of 40 wide characters pass.
  const bool isEncrypted =
      password.size() >= kEncryptedPasswordLength && ToUtf16(password).size() >= kEncryptedPasswordLength;
  return isEncrypted ? std::string(password) : EncryptCharPasswordEx(password, keyBlock);
}

}  // namespace zqxml
