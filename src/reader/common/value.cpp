/*
 * Reads a typed value in which the last typed element wins. Simple types go straight into the
 * result through Become, which releases what was there. Attachments, currencies, byte lists and
 * coordinates are gathered in drafts instead, and their end tag only sets the type. EndOwnElement
 * then moves the one draft that matches the final type into the result.
 */
#include "reader/common/value.h"

#include "util/numbers.h"

namespace zqxml {
namespace {

// The draft stays the owner until the block exists.
template <class Block>
Block& MoveInto(Block*& member, Owned<Block>& draft) {
  Block& block = BlockOf(member);
  block = draft.Take();
  return block;
}

void DefaultToEmpty(char*& text) {
  if (text == nullptr) text = DuplicateText("");
}

}  // namespace

Role ZQXMLValueHandler::StartElement(Token token) {
  switch (token) {
    // Has no content to read, so the type is set when the element ends.
    case Token::nullValue: return Role::Group([this] { Become(ZQ_DATA_TYPE_NULL); });
    case Token::keywordValue: return AsNumber(Become(ZQ_DATA_TYPE_KEYWORD).keywordValue);
    case Token::integerValue: return AsNumber(Become(ZQ_DATA_TYPE_INTEGER).integerValue);
    case Token::realValue: return AsNumber(Become(ZQ_DATA_TYPE_REAL).realValue);
    case Token::characterValue:
    // Localized text is stored exactly like plain character text.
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
    case Token::bytes: return AsBytes(Drafts().byteList->numItems, Drafts().byteList->bytes);

    case Token::attachmentValue: return OpenAttachment();
    case Token::attachmentName: return AsText(Drafts().attachment->name);
    // Chooses nothing itself; fileName or attachmentData inside decides the kind of location.
    case Token::location: return Role::Group();
    case Token::fileName: return AsText(Locate(ZQ_LOCATION_FILE).fileName);
    case Token::attachmentData: return AsAttachmentData();

    case Token::currency: return OpenCompound(ZQ_DATA_TYPE_CURRENCY, Drafts().currency);
    case Token::currencyValue: return AsText(Drafts().currency->value);
    case Token::code: return AsText(Drafts().currency->currencyCode);
    case Token::conversionDate: return AsNumber(Drafts().currency->conversionDate);

    case Token::coordinateList: return OpenCompound(ZQ_DATA_TYPE_COORDINATES, Drafts().coordinateList);
    case Token::coordinate: return OpenCoordinate();
    case Token::X: return AsNumber(Drafts().point.x);
    case Token::Y: return AsNumber(Drafts().point.y);

    default: return Role::Refused();
  }
}

// Simple values are complete by now, so only the four compound types need work. If a currency is
// followed by integerValue 5, the type is integer and the currency draft is left alone.
void ZQXMLValueHandler::EndOwnElement() {
  switch (result_.dataType) {
    case ZQ_DATA_TYPE_BYTES:
      // The type must be set before MoveInto empties the draft. A byte list that a later typed
      // element replaced never gets its type word converted.
      Drafts().byteList->type = context_.ToEnum(EnumCategory::ByteListType, Drafts().byteListType);
      MoveInto(result_.byteList, Drafts().byteList);
      break;
    case ZQ_DATA_TYPE_ATTACHMENT: DefaultToEmpty(MoveInto(result_.attachmentValue, Drafts().attachment).name); break;
    // A currency without a currencyValue ends up with an empty text, not a null pointer;
    // attachment names are treated the same way.
    case ZQ_DATA_TYPE_CURRENCY: DefaultToEmpty(MoveInto(result_.currency, Drafts().currency).value); break;
    case ZQ_DATA_TYPE_COORDINATES: MoveInto(result_.coordinateList, Drafts().coordinateList); break;
    default: break;
  }
}

ZQValueStruct& ZQXMLValueHandler::Become(ZQDataType type) {
  // Drops the earlier value before the new type is set, which is what lets the last typed element
  // win.
  Release(result_);
  result_.dataType = type;
  return result_;
}

template <class Block>
Role ZQXMLValueHandler::OpenCompound(ZQDataType type, Owned<Block>& draft) {
  // The type equals this one only if such an element has already ended. Otherwise the draft is
  // kept, since its parts may have come before the element.
  if (result_.dataType == type) Release(*draft);  // A repeated element starts afresh.
  // The type changes at the end tag, so a simple value nested inside the compound is replaced by
  // the compound.
  return Role::Group([this, type] { Become(type); });
}

// Alone among the compounds, it takes no content from before its start.
Role ZQXMLValueHandler::OpenByteList() {
  Release(*Drafts().byteList);
  // Without the attribute an empty word is looked up. The token is kept for EndOwnElement.
  Drafts().byteListType = LookupKeyword(context_.OnlyAttribute(Token::type).value_or(""));
  return OpenCompound(ZQ_DATA_TYPE_BYTES, Drafts().byteList);
}

Role ZQXMLValueHandler::OpenAttachment() {
  // Must come before the attributes are read: for a repeated attachment it releases the draft, and
  // would wipe sizes already stored there.
  Role role = OpenCompound(ZQ_DATA_TYPE_ATTACHMENT, Drafts().attachment);
  ZQAttachment& attachment = *Drafts().attachment;
  context_.ForEachAttribute([&](const SaxAttribute& attribute) {
    switch (attribute.token) {
      case Token::originalSize: attachment.originalSize = ParseUnsigned(attribute.Text()); break;
      case Token::compressedSize: attachment.compressedSize = ParseUnsigned(attribute.Text()); break;
      default: context_.Refuse(attribute);
    }
  });
  return role;
}

Role ZQXMLValueHandler::OpenCoordinate() {
  // Keeps a coordinate that lacks X or Y from taking the number of the one before.
  Drafts().point = {};
  // The point is copied into the list at the end tag, once X and Y have been read.
  return Role::Group([this] { AppendItem(*Drafts().coordinateList) = Drafts().point; });
}

ZQAttachLocation& ZQXMLValueHandler::Locate(uint32_t locType) {
  ZQAttachLocation& location = Drafts().attachment->location;
  // The previous location goes first, so of several fileName and attachmentData elements the last
  // one counts.
  Release(location);
  location.locType = locType;
  return location;
}

Role ZQXMLValueHandler::AsAttachmentData() {
  // Size and data are filled in the same buffer, chosen by a single call of Locate.
  ZQAttachBuffer& buffer = Locate(ZQ_LOCATION_BUFFER).buffer;
  return AsBytes(buffer.size, buffer.data);
}

Role ZQXMLValueListHandler::StartElement(Token token) {
  // AppendItem runs only for a value element, so a refused one adds no item to the list.
  return token == Token::value ? Child<ZQXMLValueHandler>(AppendItem(result_)) : Role::Refused();
}

}  // namespace zqxml
