#include "entry/value_reader.h"

#include <algorithm>

#include "entry/qualifier_parts.h"
#include "entry/reading.h"
#include "structs/owned.h"
#include "util/numbers.h"
#include "zqutl/bounded_copy.h"

namespace zqxml {
namespace {

// Every child element counts towards the list: those of other names leave empty items at its end.
template <class List, class ReadItem>
void ReadNamedChildren(const DomElement& element, Token name, List& list, ReadItem readItem) {
  auto item = AllocateItems(list, element.getChildElementCount()).begin();
  for (const DomElement& child : ChildElements(element)) {
    if (TokenOf(child) == name) readItem(child, *item++);
  }
}

void Read(const DomElement& element, int32_t& number) { number = RequireSigned(element); }
void Read(const DomElement& element, uint32_t& number) { number = RequireUnsigned(element); }
void Read(const DomElement& element, double& number) { number = ParseReal(RequireText(element)); }
void Read(const DomElement& element, char*& text) { text = DuplicateText(LeafText(element)); }

// The API declares times signed, but they are counts of seconds.
void ReadSeconds(const DomElement& element, int32_t& seconds) {
  seconds = static_cast<int32_t>(RequireUnsigned(element));
}

void Read(const DomElement& element, ZQByteList& list) {
  if (const DomElement* bytes = FindChildElement(element, u"bytes")) ReadBase64(*bytes, list.numItems, list.bytes);
  list.type = KeywordToNumber(RequireAttribute(element, u"type"));
}

void Read(const DomElement& element, ZQAttachment& attachment) {
  Read(RequireChild(element, u"attachmentName"), attachment.name);
  ZQAttachLocation& location = attachment.location;
  if (const DomElement* fileName = FindChildElement(element, u"fileName")) {
    location.locType = ZQ_LOCATION_FILE;
    Read(*fileName, location.fileName);
  } else if (const DomElement* data = FindChildElement(element, u"attachmentData")) {
    location.locType = ZQ_LOCATION_BUFFER;
    ReadBase64(*data, location.buffer.size, location.buffer.data);
  }
  attachment.originalSize = static_cast<uint32_t>(ToSignedBound(RequireAttribute(element, u"originalSize")));
  attachment.compressedSize = static_cast<uint32_t>(ToSignedBound(RequireAttribute(element, u"compressedSize")));
}

void Read(const DomElement& element, ZQCurrencyStruct& currency) {
  Read(RequireChild(element, u"currencyValue"), currency.value);
  CopyBounded(currency.currencyCode, LeafText(RequireChild(element, u"code")));
  ReadSeconds(RequireChild(element, u"conversionDate"), currency.conversionDate);
}

void ReadCoordinate(const DomElement& element, ZQCoordinate& point) {
  Read(RequireChild(element, u"X"), point.x);
  Read(RequireChild(element, u"Y"), point.y);
}

void ReadCoordinateList(const DomElement& element, ZQValueStruct& value) {
  ReadNamedChildren(element, Token::coordinate, BlockOf(value.coordinateList), ReadCoordinate);
}

template <class Block>
void Read(const DomElement& element, Block*& block) {
  Read(element, BlockOf(block));
}

// Reads a member of the value's union in the way that its type asks for.
template <auto kMember>
void Into(const DomElement& element, ZQValueStruct& value) {
  Read(element, value.*kMember);
}

template <auto kMember>
void SecondsInto(const DomElement& element, ZQValueStruct& value) {
  ReadSeconds(element, value.*kMember);
}

struct TypedElement {
  Token name;
  ZQDataType dataType;
  void (*read)(const DomElement&, ZQValueStruct&);
};

constexpr TypedElement kTypedElements[] = {
    {Token::nullValue, ZQ_DATA_TYPE_NULL, [](const DomElement&, ZQValueStruct&) {}},
    {Token::keywordValue, ZQ_DATA_TYPE_KEYWORD, Into<&ZQValueStruct::keywordValue>},
    {Token::integerValue, ZQ_DATA_TYPE_INTEGER, Into<&ZQValueStruct::integerValue>},
    {Token::realValue, ZQ_DATA_TYPE_REAL, Into<&ZQValueStruct::realValue>},
    {Token::characterValue, ZQ_DATA_TYPE_CHARACTER, Into<&ZQValueStruct::characterValue>},
    {Token::l10nCharacterValue, ZQ_DATA_TYPE_CHARACTER, Into<&ZQValueStruct::characterValue>},
    {Token::diaryValue, ZQ_DATA_TYPE_DIARY, Into<&ZQValueStruct::diaryValue>},
    {Token::enumValue, ZQ_DATA_TYPE_ENUM, Into<&ZQValueStruct::enumValue>},
    {Token::timeValue, ZQ_DATA_TYPE_TIME, SecondsInto<&ZQValueStruct::timeValue>},
    {Token::maskValue, ZQ_DATA_TYPE_BITMASK, Into<&ZQValueStruct::maskValue>},
    {Token::byteList, ZQ_DATA_TYPE_BYTES, Into<&ZQValueStruct::byteList>},
    {Token::decimalValue, ZQ_DATA_TYPE_DECIMAL, Into<&ZQValueStruct::decimalValue>},
    {Token::attachmentValue, ZQ_DATA_TYPE_ATTACHMENT, Into<&ZQValueStruct::attachmentValue>},
    {Token::currency, ZQ_DATA_TYPE_CURRENCY, Into<&ZQValueStruct::currency>},
    {Token::dateValue, ZQ_DATA_TYPE_DATE, Into<&ZQValueStruct::dateValue>},
    {Token::timeOfDayValue, ZQ_DATA_TYPE_TIME_OF_DAY, SecondsInto<&ZQValueStruct::timeOfDayValue>},
    {Token::unsignedLongValue, ZQ_DATA_TYPE_UNSIGNED_LONG, Into<&ZQValueStruct::unsignedLongValue>},
    {Token::coordinateList, ZQ_DATA_TYPE_COORDINATES, ReadCoordinateList},
    {Token::viewValue, ZQ_DATA_TYPE_VIEW, Into<&ZQValueStruct::viewValue>},
    {Token::displayValue, ZQ_DATA_TYPE_DISPLAY, Into<&ZQValueStruct::displayValue>},
};

}  // namespace

void ReadValueElement(const DomElement& element, ZQValueStruct& value) {
  for (const DomElement& child : ChildElements(element)) {
    const TypedElement* const typed = std::ranges::find(kTypedElements, TokenOf(child), &TypedElement::name);
    if (typed == std::end(kTypedElements)) continue;
    Release(value);  // Or the bits of an earlier number could be taken for a pointer.
    value.dataType = typed->dataType;
    typed->read(child, value);
  }
}

void ReadValueList(const DomElement& element, ZQValueList& list) {
  ReadNamedChildren(element, Token::value, list, ReadValueElement);
}

}  // namespace zqxml
