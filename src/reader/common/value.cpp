#include "reader/common/value.h"

#include "util/numbers.h"

namespace zqxml {
namespace {

Role StartAttachmentElement(Token token, ZQAttachment& attachment) {
  if (token == Token::attachmentName) return AsText(attachment.name);

  ZQAttachLocation& location = attachment.location;
  Release(location);
  location.locType = token == Token::fileName ? ZQ_LOCATION_FILE : ZQ_LOCATION_BUFFER;
  return token == Token::fileName ? AsText(location.fileName) : AsBytes(location.buffer.size, location.buffer.data);
}

Role StartCurrencyElement(Token token, ZQCurrencyStruct& currency) {
  switch (token) {
    case Token::currencyValue: return AsText(currency.value);
    case Token::code: return AsText(currency.currencyCode);
    default: return AsNumber(currency.conversionDate);
  }
}

}  // namespace

Role ZQXMLValueHandler::StartElement(Token token) {
  switch (token) {
    case Token::nullValue: Become(ZQ_DATA_TYPE_NULL); return Role::Group();
    case Token::keywordValue: return AsNumber(Become(ZQ_DATA_TYPE_KEYWORD).keywordValue);
    case Token::integerValue: return AsNumber(Become(ZQ_DATA_TYPE_INTEGER).integerValue);
    case Token::realValue: return AsNumber(Become(ZQ_DATA_TYPE_REAL).realValue);
    case Token::characterValue:
    case Token::l10nCharacterValue: return AsText(Become(ZQ_DATA_TYPE_CHARACTER).characterValue);
    case Token::diaryValue: return AsText(Become(ZQ_DATA_TYPE_DIARY).diaryValue);
    case Token::enumValue: return AsNumber(Become(ZQ_DATA_TYPE_ENUM).enumValue);
    case Token::maskValue: return AsNumber(Become(ZQ_DATA_TYPE_BITMASK).maskValue);
    case Token::decimalValue: return AsText(Become(ZQ_DATA_TYPE_DECIMAL).decimalValue);
    case Token::unsignedLongValue: return AsNumber(Become(ZQ_DATA_TYPE_UNSIGNED_LONG).unsignedLongValue);
    case Token::viewValue: return AsText(Become(ZQ_DATA_TYPE_VIEW).viewValue);
    case Token::displayValue: return AsText(Become(ZQ_DATA_TYPE_DISPLAY).displayValue);

    // Inside values, times and dates are plain numbers.
    case Token::timeValue: return AsNumber(Become(ZQ_DATA_TYPE_TIME).timeValue);
    case Token::dateValue: return AsNumber(Become(ZQ_DATA_TYPE_DATE).dateValue);
    case Token::timeOfDayValue: return AsNumber(Become(ZQ_DATA_TYPE_TIME_OF_DAY).timeOfDayValue);

    case Token::byteList: return OpenByteList();
    case Token::bytes:
      return Is(ZQ_DATA_TYPE_BYTES) ? AsBytes(result_.byteList->numItems, result_.byteList->bytes) : Role::Group();

    case Token::attachmentValue: return OpenAttachment();
    case Token::location: return Role::Group();
    case Token::attachmentName:
    case Token::fileName:
    case Token::attachmentData:
      return Is(ZQ_DATA_TYPE_ATTACHMENT) ? StartAttachmentElement(token, *result_.attachmentValue) : Role::Group();

    case Token::currency: return OpenCurrency();
    case Token::currencyValue:
    case Token::code:
    case Token::conversionDate:
      return Is(ZQ_DATA_TYPE_CURRENCY) ? StartCurrencyElement(token, *result_.currency) : Role::Group();

    case Token::coordinateList: BlockOf(Become(ZQ_DATA_TYPE_COORDINATES).coordinateList); return Role::Group();
    case Token::coordinate: return OpenCoordinate();
    case Token::X: return AsNumber(point_.x);
    case Token::Y: return AsNumber(point_.y);

    default: return Role::Refused();
  }
}

void ZQXMLValueHandler::EndOwnElement() {
  if (Is(ZQ_DATA_TYPE_BYTES)) result_.byteList->type = context_.ToEnum(EnumCategory::ByteListType, byteListType_);
}

ZQValueStruct& ZQXMLValueHandler::Become(ZQDataType type) {
  Release(result_);
  result_.dataType = type;
  return result_;
}

Role ZQXMLValueHandler::OpenByteList() {
  BlockOf(Become(ZQ_DATA_TYPE_BYTES).byteList);
  byteListType_ = LookupKeyword(context_.OnlyAttribute(Token::type).value_or(""));
  return Role::Group();
}

Role ZQXMLValueHandler::OpenAttachment() {
  ZQAttachment& attachment = BlockOf(Become(ZQ_DATA_TYPE_ATTACHMENT).attachmentValue);
  attachment.name = DuplicateText("");
  context_.ForEachAttribute([&](const SaxAttribute& attribute) {
    switch (attribute.token) {
      case Token::originalSize: attachment.originalSize = ParseUnsigned(attribute.Text()); break;
      case Token::compressedSize: attachment.compressedSize = ParseUnsigned(attribute.Text()); break;
      default: context_.Refuse(attribute);
    }
  });
  return Role::Group();
}

Role ZQXMLValueHandler::OpenCurrency() {
  ZQCurrencyStruct& currency = BlockOf(Become(ZQ_DATA_TYPE_CURRENCY).currency);
  currency.value = DuplicateText("");
  return Role::Group();
}

Role ZQXMLValueHandler::OpenCoordinate() {
  point_ = {};
  return Role::Group([this] {
    if (Is(ZQ_DATA_TYPE_COORDINATES)) AppendItem(*result_.coordinateList) = point_;
  });
}

Role ZQXMLValueListHandler::StartElement(Token token) {
  return token == Token::value ? Child<ZQXMLValueHandler>(AppendItem(result_)) : Role::Refused();
}

}  // namespace zqxml
