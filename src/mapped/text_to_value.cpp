#include "mapped/text_to_value.h"

#include <algorithm>
#include <string>
#include <utility>

#include <xercesc/util/XMLDateTime.hpp>

#include "crypt/key_settings.h"
#include "crypt/unscramble.h"
#include "crypt/zqencrypt.h"
#include "structs/owned.h"
#include "util/base64.h"
#include "util/diary.h"
#include "util/exception.h"
#include "util/numbers.h"
#include "xml/transcode.h"
#include "xml/white_space.h"
#include "xml/xsd_dates.h"
#include "zqutl/attachment_packing.h"
#include "zqutl/bounded_copy.h"

namespace zqxml {
namespace {

constexpr uint32_t kSizeNotGiven = 0xFFFFFFFF;

int32_t ToTimestamp(std::string_view text) {
  return static_cast<int32_t>(XsdDateTimeToTimestamp(text, DateCheck::Strict));
}

// Documents carry the times as xsd:dateTime. What follows the last whole item is dropped.
std::string PackStatusHistory(std::string_view text) {
  std::string packed;
  for (size_t timeEnd = 0; (timeEnd = text.find(kPartSeparator)) != std::string_view::npos;) {
    const int32_t time = ToTimestamp(text.substr(0, timeEnd));
    const size_t itemEnd = text.find(kItemTerminator, timeEnd);
    if (itemEnd == std::string_view::npos) break;
    packed.append(FormatSigned(time)).append(text.substr(timeEnd, itemEnd + 1 - timeEnd));
    text.remove_prefix(itemEnd + 1);
  }
  return packed;
}

// Nothing but its length tells in which form a password arrives.
char* NewPassword(std::string_view text, PasswordMode mode) {
  if (text.size() == kEncryptedPasswordLength) {
    return DuplicateText(AsText(DecryptPasswordEx(GetKeySettings().keyBlocks.password, text)));
  }
  if (mode == PasswordMode::Hash) return DuplicateText(HashPassword(text));
  if (text.size() > kEncryptedPasswordLength) throw ZQXMLException(Message::CryptBadLength);
  if (text.size() != kScrambledLength) return DuplicateText(text);

  const std::optional<UnscrambleTables>& tables = GetKeySettings().unscrambler;
  if (!tables) throw ZQXMLException(Message::CryptMissingInput);
  return DuplicateText(AsText(UnscrambleFieldValue(*tables, text)));
}

char* NewCharacterValue(std::string_view text, uint32_t fieldId, PasswordMode mode) {
  if (fieldId == kStatusHistoryFieldId) return DuplicateText(PackStatusHistory(text));
  if (fieldId == kPasswordFieldId) return NewPassword(text, mode);
  return DuplicateText(text);
}

int32_t ToInteger(std::string_view text) {
  if (text == "true" || text == "TRUE") return 1;
  const int64_t number = ParseInteger(text);
  if (!std::in_range<int32_t>(number)) throw ZQXMLException(Message::TextNotAllowed, text);
  return static_cast<int32_t>(number);
}

// The XML library throws for a text that is not of the type.
void ValidateDateOrTime(Token xsdType, std::string_view text) {
  xercesc::XMLDateTime parser(ToUtf16(text).c_str());
  switch (xsdType) {
    case Token::time:
      return parser.parseTime();
    case Token::gDay:
      return parser.parseDay();
    case Token::gMonth:
      return parser.parseMonth();
    case Token::gMonthDay:
      return parser.parseMonthDay();
    case Token::gYear:
      return parser.parseYear();
    case Token::gYearMonth:
      return parser.parseYearMonth();
    default:
      return parser.parseDate();
  }
}

void SetWholeValue(std::string_view text, const FieldBinding& binding, PasswordMode mode, ZQValueStruct& value) {
  const Token xsdType = LookupKeyword(binding.xsdTypeName);
  const ZQDataType dataType = DataTypeOfXsdType(xsdType);
  if (dataType != ZQ_DATA_TYPE_CHARACTER) text = TrimXmlSpace(text);
  switch (dataType) {
    case ZQ_DATA_TYPE_CHARACTER:
      value.characterValue = NewCharacterValue(text, binding.fieldId, mode);
      break;
    case ZQ_DATA_TYPE_INTEGER:
      value.integerValue = ToInteger(text);
      break;
    case ZQ_DATA_TYPE_DECIMAL:
      value.decimalValue = DuplicateText(text);
      break;
    case ZQ_DATA_TYPE_REAL:
      value.realValue = ParseReal(text);
      break;
    case ZQ_DATA_TYPE_TIME:
      value.timeValue = ToTimestamp(text);
      break;
    case ZQ_DATA_TYPE_DATE:
      ValidateDateOrTime(xsdType, text);
      value.dateValue = static_cast<int32_t>(XsdDatePartToDayNumber(xsdType, text));
      break;
    case ZQ_DATA_TYPE_TIME_OF_DAY:
      ValidateDateOrTime(xsdType, text);
      value.timeOfDayValue = static_cast<int32_t>(XsdTimeToSeconds(text));
      break;
    default:
      throw ZQXMLException::AboutElement(Message::UnsupportedType, ToLocalLossy(binding.xsdTypeName));
  }
  value.dataType = dataType;
}

// The block in which the parts of one value gather; the first part makes it from `initial`.
template <class Block>
Block& GatheringBlock(ZQValueStruct& value, ZQDataType dataType, Block*& block, const Block& initial) {
  if (value.dataType == ZQ_DATA_TYPE_NULL) {
    block = NewZeroed<Block>();
    *block = initial;
    value.dataType = dataType;
  }
  if (value.dataType != dataType) throw ZQXMLException(Message::UnsupportedType);
  return *block;
}

ZQCurrencyStruct& CurrencyOf(ZQValueStruct& value) {
  return GatheringBlock(value, ZQ_DATA_TYPE_CURRENCY, value.currency, {});
}

ZQAttachment& AttachmentOf(ZQValueStruct& value) {
  return GatheringBlock(value, ZQ_DATA_TYPE_ATTACHMENT, value.attachmentValue, {.originalSize = kSizeNotGiven});
}

void SetOriginalSize(ZQAttachment& attachment, uint32_t size) {
  if (attachment.originalSize != kSizeNotGiven && attachment.originalSize != size) {
    throw ZQXMLException(Message::AttachmentSizeMismatch,
                         "Original size element does not match the decoded attachment data");
  }
  attachment.originalSize = size;
}

void SetAttachmentData(ZQAttachment& attachment, std::string_view base64, std::u16string_view defaultName) {
  if (attachment.name == nullptr) attachment.name = DuplicateText(ToLocal(defaultName));
  const DecodedBytes content = Base64Decode(base64);
  SetOriginalSize(attachment, content.size);
  const std::optional<std::vector<uint8_t>> packed = PackAttachment(content.View());
  if (!packed) throw ZQXMLException(Message::CannotPackAttachment);

  Release(attachment.location);
  attachment.location.locType = ZQ_LOCATION_BUFFER;
  ZQAttachBuffer& buffer = attachment.location.buffer;
  buffer.data = NewZeroedArray<uint8_t>(packed->size());
  std::ranges::copy(*packed, buffer.data);
  attachment.compressedSize = buffer.size = static_cast<uint32_t>(packed->size());
}

}  // namespace

void TextToEntryValue(std::string_view text, const FieldBinding& binding, PasswordMode mode, ZQValueStruct& value) {
  switch (binding.part) {
    case FieldPart::Whole:
      return SetWholeValue(text, binding, mode, value);
    case FieldPart::CurrencyValue:
      return ReplaceText(CurrencyOf(value).value, TrimXmlSpace(text));
    case FieldPart::CurrencyCode:
      return CopyBounded(CurrencyOf(value).currencyCode, TrimXmlSpace(text));
    case FieldPart::CurrencyConversionDate: {
      ZQCurrencyStruct& currency = CurrencyOf(value);
      currency.conversionDate = ToTimestamp(TrimXmlSpace(text));
      return;
    }
    case FieldPart::AttachmentName:
      return ReplaceText(AttachmentOf(value).name, text);
    case FieldPart::AttachmentOrigSize:
      return SetOriginalSize(AttachmentOf(value), ParseUnsigned(text));
    case FieldPart::AttachmentData:
      return SetAttachmentData(AttachmentOf(value), text, binding.defaultAttachName);
  }
}

}  // namespace zqxml
