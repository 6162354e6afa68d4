/*
 * Writes a value as the element that belongs to its data type. WriteValueElement reads only the
 * member that dataType selects; plain values go straight into the parent, while byte lists,
 * attachments, currencies and coordinates get an element that a helper fills. A null record of
 * these four is replaced by an empty one, so the element is there all the same.
 */
#include "writer/common/value.h"

#include "util/base64.h"
#include "util/exception.h"
#include "writer/common/optional_parts.h"

namespace zqxml {
namespace {

void WriteByteList(Element byteList, const ZQByteList& list) {
  // A type without a word is written as userDefined and does not throw.
  byteList.SetAttribute(Token::type, EnumToKeyword(EnumCategory::ByteListType, list.type).value_or(Token::userDefined));
  // An empty list has no bytes element, only the type attribute.
  AddIfNotEmpty(byteList, Token::bytes, Base64EncodeLines(Items(list)));
}

// The sizes and the name are written for any attachment. A location that is neither a file nor a
// buffer, as in an empty record, adds nothing more.
void WriteAttachment(Element parent, const ZQAttachment& attachment) {
  parent.SetAttribute(Token::originalSize, FormatSigned(attachment.originalSize));
  parent.SetAttribute(Token::compressedSize, FormatSigned(attachment.compressedSize));
  parent.AddText(Token::attachmentName, attachment.name);
  const ZQAttachLocation& location = attachment.location;
  if (location.locType == ZQ_LOCATION_FILE) {
    // Only the name goes into the document; the file is not opened here.
    parent.AddText(Token::fileName, location.fileName);
  } else if (location.locType == ZQ_LOCATION_BUFFER) {
    // Unlike the bytes of a byte list, this element is written even for an empty buffer.
    parent.AddText(Token::attachmentData, Base64EncodeLines(Items(location.buffer)));
  }
}

// The format has no place for the amounts in the functional currencies.
void WriteCurrency(Element parent, const ZQCurrencyStruct& currency) {
  parent.AddText(Token::currencyValue, currency.value);
  parent.AddText(Token::code, currency.currencyCode);
  parent.AddSigned(Token::conversionDate, currency.conversionDate);
}

// Points keep their order, and an empty list leaves the coordinateList element empty.
void WriteCoordinateList(Element parent, const ZQCoordinateList& list) {
  for (const ZQCoordinate& point : Items(list)) {
    const Element coordinate = parent.Add(Token::coordinate);
    coordinate.AddUnsigned(Token::X, point.x);
    coordinate.AddUnsigned(Token::Y, point.y);
  }
}

}  // namespace

// The parent is the element around the value, and the caller has already made any depth check,
// since values do not nest.
void WriteValueElement(Element parent, const ZQValueStruct& value) {
  switch (value.dataType) {
    case ZQ_DATA_TYPE_NULL:
      parent.Add(Token::nullValue);
      break;
    case ZQ_DATA_TYPE_KEYWORD:
      parent.AddUnsigned(Token::keywordValue, value.keywordValue);
      break;
    case ZQ_DATA_TYPE_INTEGER:
      parent.AddSigned(Token::integerValue, value.integerValue);
      break;
    case ZQ_DATA_TYPE_REAL:
      parent.AddText(Token::realValue, FormatFixedReal(value.realValue));
      break;
    case ZQ_DATA_TYPE_CHARACTER:
      parent.AddTextIfAny(Token::characterValue, value.characterValue);
      break;
    case ZQ_DATA_TYPE_DIARY:
      parent.AddTextIfAny(Token::diaryValue, value.diaryValue);
      break;
    case ZQ_DATA_TYPE_ENUM:
      parent.AddUnsigned(Token::enumValue, value.enumValue);
      break;
    case ZQ_DATA_TYPE_TIME:
      parent.AddSigned(Token::timeValue, value.timeValue);
      break;
    case ZQ_DATA_TYPE_BITMASK:
      parent.AddUnsigned(Token::maskValue, value.maskValue);
      break;
    case ZQ_DATA_TYPE_BYTES:
      // The record that OrEmpty returns is a temporary that lives until the end of this statement,
      // long enough for the helper to read it.
      WriteByteList(parent.Add(Token::byteList), OrEmpty(value.byteList));
      break;
    case ZQ_DATA_TYPE_DECIMAL:
      parent.AddTextIfAny(Token::decimalValue, value.decimalValue);
      break;
    case ZQ_DATA_TYPE_ATTACHMENT:
      WriteAttachment(parent.Add(Token::attachmentValue), OrEmpty(value.attachmentValue));
      break;
    case ZQ_DATA_TYPE_CURRENCY:
      WriteCurrency(parent.Add(Token::currency), OrEmpty(value.currency));
      break;
    case ZQ_DATA_TYPE_DATE:
      parent.AddSigned(Token::dateValue, value.dateValue);
      break;
    case ZQ_DATA_TYPE_TIME_OF_DAY:
      parent.AddSigned(Token::timeOfDayValue, value.timeOfDayValue);
      break;
    case ZQ_DATA_TYPE_UNSIGNED_LONG:
      parent.AddUnsigned(Token::unsignedLongValue, value.unsignedLongValue);
      break;
    case ZQ_DATA_TYPE_COORDINATES:
      WriteCoordinateList(parent.Add(Token::coordinateList), OrEmpty(value.coordinateList));
      break;
    case ZQ_DATA_TYPE_VIEW:
      parent.AddTextIfAny(Token::viewValue, value.viewValue);
      break;
    case ZQ_DATA_TYPE_DISPLAY:
      parent.AddTextIfAny(Token::displayValue, value.displayValue);
      break;
    default:
      // Types in this range that have no case above are known but carry no value to write: the
      // parent stays empty. Anything outside it throws, so an unknown type is not mistaken for an
      // empty value.
      if (value.dataType < ZQ_DATA_TYPE_JOIN || value.dataType > ZQ_DATA_TYPE_ATTACHMENT_POOL) {
        throw ZQXMLException(Message::BadDataType);
      }
  }
}

}  // namespace zqxml
