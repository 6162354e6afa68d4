/*
 * Writes the limits element of a field's definition, such as a range, a maximum length or a list
 * of choices. Two types steer it: the limits' own type picks the writer through WriterFor, and the
 * field's type decides through ReadsBack whether the result is worth writing. ReadsBack uses the
 * writers themselves as the mark of a kind and falls back on the SharedElements bits for kinds
 * that differ. A new data type therefore needs an entry in WriterFor, and one in SharedElementsOf
 * if its writer adds a range, a maximum length or a full text option.
 */
#include "writer/form/field_limits.h"

#include "util/exception.h"
#include "writer/common/optional_parts.h"
#include "writer/common/qualification.h"
#include "writer/common/sample_names.h"
#include "zqutl/currency_list.h"

namespace zqxml {
namespace {

// Fixed decimals apply for a precision from 0 to 16, both included; anything else, such as -1 or
// 17, switches to the general format with 10 significant digits instead of failing.
std::string FormatRangeEnd(double value, int32_t precision) {
  constexpr int32_t kMaxDecimals = 16;
  constexpr int kSignificantDigits = 10;
  return precision >= 0 && precision <= kMaxDecimals ? FormatRoundedReal(value, precision)
                                                     : FormatGeneralReal(value, kSignificantDigits);
}

// Takes the ends as text, so that real limits can be formatted first while decimal and currency
// limits pass their own values as they are.
void AddRange(Element parent, Text low, Text high, int32_t precision) {
  parent.AddText(Token::lowRange, low);
  parent.AddText(Token::highRange, high);
  parent.AddSigned(Token::precision, precision);
}

// The bit for literal matching counts only with the bit for an index, and only where the type knows it.
void AddFullTextOption(Element parent, uint32_t option, uint32_t knownBits) {
  parent.AddKeyword(Token::fullTextOption, EnumCategory::FullTextOption, option & knownBits, Token::none);
}

// A code with a blank in it has no text that would read back.
void AddCurrencyList(Element parent, Token name, const ZQCurrencyDetailList& list) {
  const std::optional<std::string> text = FormatCurrencyList(list);
  // Stops the write rather than dropping the list; the limits element and the range before it are
  // already in the tree.
  if (!text) throw ZQXMLException(Message::BadKeyword);
  parent.AddText(name, *text);
}

void WriteIntegerLimits(Element parent, const ZQFieldLimitStruct& limits) {
  parent.AddSigned(Token::lowRange, limits.integerLimits.rangeLow);
  parent.AddSigned(Token::highRange, limits.integerLimits.rangeHigh);
}

void WriteRealLimits(Element parent, const ZQFieldLimitStruct& limits) {
  // Binds by position, so it relies on realLimits declaring exactly low, high and precision, in
  // that order.
  const auto [low, high, precision] = limits.realLimits;
  AddRange(parent, FormatRangeEnd(low, precision), FormatRangeEnd(high, precision), precision);
}

void WriteCharacterLimits(Element parent, const ZQFieldLimitStruct& limits) {
  const ZQCharacterLimits& text = limits.characterLimits;
  parent.AddSigned(Token::maximumLength, text.maxLength);
  parent.AddKeyword(Token::lengthUnit, EnumCategory::LengthUnit, text.lengthUnit, Token::byte);
  AddFullTextOption(parent, text.fullTextOption, ZQ_FULL_TEXT_LITERAL);
  parent.AddKeyword(Token::queryByExample, EnumCategory::QbeMatch, text.qbeMatch, Token::anyMatch);
  parent.AddKeyword(Token::clobStorageOption, EnumCategory::ClobStorageOption, text.clobStorageOption, Token::OutRow);
  AddIfNotEmpty(parent, Token::pattern, text.pattern);
  parent.AddKeyword(Token::menuStyle, EnumCategory::MenuStyle, text.menuStyle, Token::overwrite);
  AddIfNotEmpty(parent, Token::menuNameReference, text.menuName);
}

void WriteDiaryLimits(Element parent, const ZQFieldLimitStruct& limits) {
  AddFullTextOption(parent, limits.diaryLimits.fullTextOption, ZQ_FULL_TEXT_INDEXED);
}

// The format has no elements for a list that comes from a query.
void WriteEnumLimits(Element parent, const ZQFieldLimitStruct& limits) {
  const ZQEnumLimits& choices = limits.enumLimits;
  // A list with neither of the two styles adds nothing, and the limits element that AddFieldLimits
  // has added stays empty.
  if (choices.listStyle == ZQ_ENUM_STYLE_REGULAR) {
    const Element list = parent.Add(Token::regular).Add(Token::valueList);
    for (const auto& name : Items(choices.valueList)) list.AddText(Token::value, name);
  } else if (choices.listStyle == ZQ_ENUM_STYLE_CUSTOM) {
    // Custom choices carry explicit numbers, so each needs an item element to hold the pair.
    const Element list = parent.Add(Token::custom).Add(Token::itemList);
    for (const ZQEnumItem& choice : Items(choices.itemList)) {
      const Element item = list.Add(Token::item);
      item.AddText(Token::itemName, choice.itemName);
      item.AddUnsigned(Token::itemNumber, choice.itemNumber);
    }
  }
}

void WriteDecimalLimits(Element parent, const ZQFieldLimitStruct& limits) {
  const ZQDecimalLimits& decimal = limits.decimalLimits;
  AddRange(parent, decimal.rangeLow, decimal.rangeHigh, decimal.precision);
}

void WriteAttachmentLimits(Element parent, const ZQFieldLimitStruct& limits) {
  const ZQAttachmentLimits& attachment = limits.attachmentLimits;
  parent.AddSigned(Token::maximumLength, attachment.maxLength);
  parent.AddKeyword(Token::attachmentType, EnumCategory::AttachmentType, attachment.attachmentType, Token::link);
  // One writer serves attachment fields and attachment pools, but only the former get a full text
  // option, which matches their bits in SharedElementsOf.
  if (limits.dataType == ZQ_DATA_TYPE_ATTACHMENT) {
    AddFullTextOption(parent, attachment.fullTextOption, ZQ_FULL_TEXT_INDEXED);
  }
}

void WriteCurrencyLimits(Element parent, const ZQFieldLimitStruct& limits) {
  const ZQCurrencyLimits& currency = limits.currencyLimits;
  AddRange(parent, currency.rangeLow, currency.rangeHigh, currency.precision);
  AddCurrencyList(parent, Token::allowableCurrencies, currency.allowableCurrencies);
  AddCurrencyList(parent, Token::functionalCurrencies, currency.functionalCurrencies);
}

void WriteDateLimits(Element parent, const ZQFieldLimitStruct& limits) {
  parent.AddSigned(Token::minimumDate, limits.dateLimits.minimumDate);
  parent.AddSigned(Token::maximumDate, limits.dateLimits.maximumDate);
}

void WriteTableLimits(Element parent, const ZQFieldLimitStruct& limits) {
  const ZQTableLimits& table = limits.tableLimits;
  parent.AddText(Token::serverName, table.serverName);
  parent.AddText(Token::formName, table.formName);
  AddQualificationIfAny(parent, Token::dataQualification, &table.dataQualification);
  parent.AddSigned(Token::numberOfColumns, table.numberOfColumns);
  AddSignedUnlessZero(parent, Token::maximumRows, table.maximumRows);
  AddSampleNames(parent, table);
}

void WriteColumnLimits(Element parent, const ZQFieldLimitStruct& limits) {
  const ZQColumnLimits& column = limits.columnLimits;
  parent.AddSigned(Token::parentID, column.parentId);
  parent.AddSigned(Token::dataFieldID, column.dataFieldId);
  parent.AddKeyword(Token::dataSource, EnumCategory::ColumnDataSource, column.dataSource, Token::dataField);
  AddSignedUnlessZero(parent, Token::columnLength, column.columnLength);
}

void WriteLengthLimits(Element parent, const ZQFieldLimitStruct& limits) {
  // Both types share this writer, so the limits' own type has to say which member to read.
  const ZQLengthLimits& length = limits.dataType == ZQ_DATA_TYPE_VIEW ? limits.viewLimits : limits.displayLimits;
  parent.AddSigned(Token::maximumLength, length.maxLength);
}

// Types that have the same writer have the same kind of limits.
using LimitsWriter = void (*)(Element, const ZQFieldLimitStruct&);

// The returned pointer does double duty: AddFieldLimits calls it, and ReadsBack compares two of
// them to see whether two types are of one kind. Giving enum and bitmask separate writers, for
// instance, would make them different kinds with no shared elements, and limits of one would no
// longer be written for a field of the other.
LimitsWriter WriterFor(ZQDataType type) {
  switch (type) {
    case ZQ_DATA_TYPE_INTEGER:
      return WriteIntegerLimits;
    case ZQ_DATA_TYPE_REAL:
      return WriteRealLimits;
    case ZQ_DATA_TYPE_CHARACTER:
      return WriteCharacterLimits;
    case ZQ_DATA_TYPE_DIARY:
      return WriteDiaryLimits;
    case ZQ_DATA_TYPE_ENUM:
    case ZQ_DATA_TYPE_BITMASK:
      return WriteEnumLimits;
    case ZQ_DATA_TYPE_DECIMAL:
      return WriteDecimalLimits;
    case ZQ_DATA_TYPE_ATTACHMENT:
    case ZQ_DATA_TYPE_ATTACHMENT_POOL:
      return WriteAttachmentLimits;
    case ZQ_DATA_TYPE_CURRENCY:
      return WriteCurrencyLimits;
    case ZQ_DATA_TYPE_DATE:
      return WriteDateLimits;
    case ZQ_DATA_TYPE_TABLE:
      return WriteTableLimits;
    case ZQ_DATA_TYPE_COLUMN:
      return WriteColumnLimits;
    case ZQ_DATA_TYPE_VIEW:
    case ZQ_DATA_TYPE_DISPLAY:
      return WriteLengthLimits;
    default:
      return nullptr;
  }
}

// Elements that limits of several kinds write, and that readers take by the field's type whatever the limits' kind.
enum SharedElements : unsigned {
  kNoneShared = 0,
  kRange = 1 << 0,  // lowRange, highRange and maybe precision
  kMaximumLength = 1 << 1,
  kFullTextOption = 1 << 2,
};

// Must agree with what the writers add: a bit set for a type whose writer lacks the element would
// let through limits that bring the reader nothing. Date limits have no bit because their elements
// have names of their own.
unsigned SharedElementsOf(ZQDataType type) {
  switch (type) {
    case ZQ_DATA_TYPE_INTEGER:
    case ZQ_DATA_TYPE_REAL:
    case ZQ_DATA_TYPE_DECIMAL:
    case ZQ_DATA_TYPE_CURRENCY:
      return kRange;
    case ZQ_DATA_TYPE_CHARACTER:
    case ZQ_DATA_TYPE_ATTACHMENT:
      return kMaximumLength | kFullTextOption;
    case ZQ_DATA_TYPE_DIARY:
      return kFullTextOption;
    case ZQ_DATA_TYPE_ATTACHMENT_POOL:
    case ZQ_DATA_TYPE_VIEW:
    case ZQ_DATA_TYPE_DISPLAY:
      return kMaximumLength;
    default:
      return kNoneShared;
  }
}

// Limits of another kind read back only through the elements that they share with the field's kind; with none, they
// would read as the defaults of the field's type.
bool ReadsBack(ZQDataType fieldType, const ZQFieldLimitStruct& limits) {
  const LimitsWriter fieldKind = WriterFor(fieldType);
  // Also keeps two types without a writer from passing as the same kind in the next test, where
  // both pointers would be null.
  if (fieldKind == nullptr) return false;
  if (fieldKind == WriterFor(limits.dataType)) return true;
  // An attachment field's limits need an "attachmentType", which only limits of its kind have.
  if (fieldKind == WriteAttachmentLimits) return false;
  // For a character field with diary limits this is (2 | 4) & 4 = 4, so they are written; for a
  // diary field with view limits it is 4 & 2 = 0, so they are not.
  return (SharedElementsOf(fieldType) & SharedElementsOf(limits.dataType)) != 0;
}

}  // namespace

void AddFieldLimits(Element definition, ZQDataType fieldType, const ZQFieldLimitStruct& limits) {
  const LimitsWriter write = WriterFor(limits.dataType);
  // Both tests come before the element is added, so refused limits leave no empty element behind.
  if (write != nullptr && ReadsBack(fieldType, limits)) write(definition.Add(Token::limits), limits);
}

}  // namespace zqxml
