#include "mapped/value_types.h"

namespace zqxml {

std::optional<FieldPart> FieldPartFromName(std::u16string_view name) {
  if (name.empty()) return FieldPart::Whole;
  switch (LookupKeyword(name)) {
    case Token::currencyValue:
      return FieldPart::CurrencyValue;
    case Token::currencyCode:
      return FieldPart::CurrencyCode;
    case Token::currencyConversionDate:
      return FieldPart::CurrencyConversionDate;
    case Token::attachmentName:
      return FieldPart::AttachmentName;
    case Token::attachmentOrigSize:
      return FieldPart::AttachmentOrigSize;
    case Token::attachmentData:
      return FieldPart::AttachmentData;
    default:
      return std::nullopt;
  }
}

ZQDataType DataTypeOfXsdType(Token xsdType) {
  switch (xsdType) {
    // "integer" and its relatives have no bound, so they stay text. Mappings spell "name" with a small letter.
    case Token::anyURI:
    case Token::duration:
    case Token::ENTITIES:
    case Token::ENTITY:
    case Token::ID:
    case Token::IDREF:
    case Token::IDREFS:
    case Token::integer:
    case Token::language:
    case Token::name:
    case Token::NCName:
    case Token::negativeInteger:
    case Token::NMTOKEN:
    case Token::NMTOKENS:
    case Token::nonNegativeInteger:
    case Token::nonPositiveInteger:
    case Token::normalizedString:
    case Token::NOTATION:
    case Token::positiveInteger:
    case Token::QName:
    case Token::string:
      return ZQ_DATA_TYPE_CHARACTER;
    case Token::boolean:
    case Token::byte:
    case Token::short_:
    case Token::int_:
    case Token::unsignedByte:
    case Token::unsignedShort:
    case Token::unsignedInt:
      return ZQ_DATA_TYPE_INTEGER;
    case Token::decimal:
    case Token::long_:
    case Token::unsignedLong:
      return ZQ_DATA_TYPE_DECIMAL;
    case Token::float_:
    case Token::double_:
      return ZQ_DATA_TYPE_REAL;
    case Token::dateTime:
      return ZQ_DATA_TYPE_TIME;
    case Token::date:
    case Token::gDay:
    case Token::gMonth:
    case Token::gMonthDay:
    case Token::gYear:
    case Token::gYearMonth:
      return ZQ_DATA_TYPE_DATE;
    case Token::time:
      return ZQ_DATA_TYPE_TIME_OF_DAY;
    default:
      return ZQ_DATA_TYPE_NULL;
  }
}

}  // namespace zqxml
