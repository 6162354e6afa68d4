/*
 * Collects the limits of a field and stores them once the data type gives them a meaning. Elements
 * write to a neutral set of values; when "limits" ends, the builder releases the old limits, sets
 * the type and fills in what that type uses, and then the set is cleared. Entry lists and the
 * qualification are handed over, not copied. As a qualification may also stand beside "limits", an
 * open flag and a definition depth tell where the reader is.
 */
#include "reader/form/field_limits.h"

#include <utility>

#include "reader/common/qualification.h"
#include "structs/items.h"
#include "util/numbers.h"
#include "zqutl/currency_list.h"

namespace zqxml {
namespace {

// Stores the values that apply to a data type.
class LimitsBuilder {
 public:
  LimitsBuilder(const ZQXMLHandlerContext& context, LimitValues& values) : context_(context), values_(values) {}

  // The type in the limits tells which part of the shared storage is in use, so the old limits are
  // released before it changes. A second "limits" therefore replaces the first. A type without a
  // case is refused.
  void Build(ZQDataType type, ZQFieldLimitStruct& limits) {
    Release(limits);
    limits.dataType = type;
    switch (type) {
      case ZQ_DATA_TYPE_INTEGER: return Fill(limits.integerLimits);
      case ZQ_DATA_TYPE_REAL: return Fill(limits.realLimits);
      case ZQ_DATA_TYPE_CHARACTER: return Fill(limits.characterLimits);
      case ZQ_DATA_TYPE_DIARY: limits.diaryLimits = {FullTextOption()}; return;
      case ZQ_DATA_TYPE_ENUM:
      case ZQ_DATA_TYPE_BITMASK: return Fill(limits.enumLimits);
      case ZQ_DATA_TYPE_DECIMAL: return FillDecimalRange(limits.decimalLimits);
      case ZQ_DATA_TYPE_ATTACHMENT:
      case ZQ_DATA_TYPE_ATTACHMENT_POOL: return Fill(limits.attachmentLimits);
      case ZQ_DATA_TYPE_CURRENCY: return Fill(limits.currencyLimits);
      case ZQ_DATA_TYPE_DATE: limits.dateLimits = {values_.minimumDate, values_.maximumDate}; return;
      case ZQ_DATA_TYPE_TABLE: return Fill(limits.tableLimits);
      case ZQ_DATA_TYPE_COLUMN: return Fill(limits.columnLimits);
      case ZQ_DATA_TYPE_VIEW: limits.viewLimits = {values_.maximumLength}; return;
      case ZQ_DATA_TYPE_DISPLAY: limits.displayLimits = {values_.maximumLength}; return;
      default: context_.RefuseElement();
    }
  }

 private:
  // The range is collected as text because the same two elements serve integers, reals, decimals
  // and currencies, and each type parses or copies them in its own way.
  void Fill(ZQIntegerLimits& limits) const { limits = {ParseSigned(values_.lowRange), ParseSigned(values_.highRange)}; }

  void Fill(ZQRealLimits& limits) const {
    limits = {ParseReal(values_.lowRange), ParseReal(values_.highRange), values_.precision};
  }

  void Fill(ZQCharacterLimits& limits) const {
    limits.maxLength = values_.maximumLength;
    limits.menuStyle = Optional(EnumCategory::MenuStyle, values_.menuStyle);
    limits.qbeMatch = Optional(EnumCategory::QbeMatch, values_.queryByExample);
    CopyBounded(limits.menuName, values_.menuName);
    // No text is allocated for an empty pattern; the member stays as the release left it.
    if (!values_.pattern.empty()) limits.pattern = DuplicateText(values_.pattern);
    limits.fullTextOption = FullTextOption();
    limits.lengthUnit = Optional(EnumCategory::LengthUnit, values_.lengthUnit);
    limits.clobStorageOption = Optional(EnumCategory::ClobStorageOption, values_.clobStorageOption);
  }

  // "value" and "item" entries were collected in separate lists, whatever the style. Only the list
  // that fits the style is taken: a regular enumeration drops its items, and without a style both
  // lists are dropped when the values are cleared.
  void Fill(ZQEnumLimits& limits) {
    ShrinkToFit(*values_.valueList);
    ShrinkToFit(*values_.itemList);
    limits.listStyle = values_.listStyle;
    if (limits.listStyle == ZQ_ENUM_STYLE_REGULAR) limits.valueList = values_.valueList.Take();
    if (limits.listStyle == ZQ_ENUM_STYLE_CUSTOM) limits.itemList = values_.itemList.Take();
  }

  // Decimal and currency limits both keep their bounds as text, so nothing is parsed here.
  template <class Limits>
  void FillDecimalRange(Limits& limits) const {
    limits.rangeLow = DuplicateText(values_.lowRange);
    limits.rangeHigh = DuplicateText(values_.highRange);
    limits.precision = values_.precision;
  }

  void Fill(ZQAttachmentLimits& limits) const {
    limits.maxLength = values_.maximumLength;
    // Not optional, unlike the words that go through Optional: a missing one is not turned into 0
    // here but passed to ToEnum.
    limits.attachmentType = context_.ToEnum(EnumCategory::AttachmentType, values_.attachmentType);
    limits.fullTextOption = FullTextOption();
  }

  void Fill(ZQCurrencyLimits& limits) const {
    FillDecimalRange(limits);
    limits.allowableCurrencies = Currencies(values_.allowableCurrencies);
    limits.functionalCurrencies = Currencies(values_.functionalCurrencies);
  }

  void Fill(ZQTableLimits& limits) {
    limits.numberOfColumns = values_.numberOfColumns;
    limits.dataQualification = values_.dataQualification.Take();
    limits.maximumRows = values_.maximumRows;
    CopyBounded(limits.formName, values_.formName);
    CopyBounded(limits.serverName, values_.serverName);
    CopyBounded(limits.sampleForm, values_.sampleForm);
    CopyBounded(limits.sampleServer, values_.sampleServer);
  }

  void Fill(ZQColumnLimits& limits) const {
    limits.parentId = values_.parentId;
    limits.dataFieldId = values_.dataFieldId;
    limits.dataSource = context_.ToEnum(EnumCategory::ColumnDataSource, values_.dataSource);
    limits.columnLength = values_.columnLength;
  }

  // A word that no element gave is still Nothing and is stored as 0 without a lookup.
  uint32_t Optional(EnumCategory category, Token word) const {
    return word == Token::Nothing ? 0 : context_.ToEnum(category, word);
  }

  uint32_t FullTextOption() const { return Optional(EnumCategory::FullTextOption, values_.fullTextOption); }

  ZQCurrencyDetailList Currencies(std::string_view text) const {
    const auto list = ParseCurrencyList(text);
    // Relies on Fail not returning, since the next line needs the list.
    if (!list) context_.Fail(Message::BadKeyword);
    return *list;
  }

  const ZQXMLHandlerContext& context_;
  LimitValues& values_;
};

}  // namespace

// Simple values are taken wherever they stand, even before "limits" opens, and even if the data
// type has no use for them. OpenLimits drops the early ones and the builder passes over the
// useless ones.
Role FieldLimitsReader::StartElement(ZQXMLBaseHandler& handler, Token token) {
  switch (token) {
    case Token::limits: return OpenLimits();

    case Token::lowRange: return AsText(values_.lowRange);
    case Token::highRange: return AsText(values_.highRange);
    case Token::precision: return AsNumber(values_.precision);
    case Token::maximumLength: return AsNumber(values_.maximumLength);
    case Token::minimumDate: return AsNumber(values_.minimumDate);
    case Token::maximumDate: return AsNumber(values_.maximumDate);
    case Token::allowableCurrencies: return AsText(values_.allowableCurrencies);
    case Token::functionalCurrencies: return AsText(values_.functionalCurrencies);

    case Token::menuNameReference: return AsText(values_.menuName);
    case Token::pattern: return AsText(values_.pattern);
    case Token::menuStyle: return AsWord(values_.menuStyle);
    case Token::queryByExample: return AsWord(values_.queryByExample);
    case Token::fullTextOption: return AsWord(values_.fullTextOption);
    case Token::lengthUnit: return AsWord(values_.lengthUnit);
    case Token::clobStorageOption: return AsWord(values_.clobStorageOption);
    case Token::attachmentType: return AsWord(values_.attachmentType);

    case Token::regular: return OpenEnumList(ZQ_ENUM_STYLE_REGULAR);
    case Token::custom: return OpenEnumList(ZQ_ENUM_STYLE_CUSTOM);
    case Token::valueList:
    case Token::itemList: return Role::Group();
    case Token::value: return AsText(AppendItem(*values_.valueList));
    case Token::item: return OpenEnumItem();
    case Token::itemName: return AsText(itemName_);
    case Token::itemNumber: return AsNumber(itemNumber_);

    case Token::numberOfColumns: return AsNumber(values_.numberOfColumns);
    case Token::maximumRows: return AsNumber(values_.maximumRows);
    case Token::dataQualification:
      // Needs an open "limits" or "definition" and a field already known to be a table. In an
      // integer field, for example, the element is refused.
      if ((!isOpen_ && definitionDepth_ == 0) || field_.dataType != ZQ_DATA_TYPE_TABLE) context_.RefuseElement();
      // The calling handler opens the child, as this class is not a handler itself.
      return handler.Child<ZQXMLQualHandler>(QualificationTarget());
    case Token::formName: return AsText(values_.formName);
    case Token::serverName: return AsText(values_.serverName);
    case Token::sampleForm: return AsText(values_.sampleForm);
    case Token::sampleServer: return AsText(values_.sampleServer);

    case Token::parentID: return AsNumber(values_.parentId);
    case Token::dataFieldID: return AsNumber(values_.dataFieldId);
    case Token::columnLength: return AsNumber(values_.columnLength);
    case Token::dataSource: return AsWord(values_.dataSource);

    default: return Role::Refused();
  }
}

Role FieldLimitsReader::OpenDefinition() {
  // A count and not a flag, so that a nested definition leaves the outer one open when it ends: 1,
  // 2, 1, 0.
  ++definitionDepth_;
  return Role::Group([this] {
    --definitionDepth_;
    // A qualification beside the limits belongs to them, and a definition without limits has no place for it.
    if (!isOpen_ && values_.dataQualification->operation != ZQ_QUALIFIER_NONE) {
      // Table limits take an earlier qualification out of the values, and a later one goes
      // straight into the stored limits. One still held here has met no limits.
      throw ZQXMLException(Message::ElementNotAllowed, "dataQualification", context_.Where());
    }
  });
}

// Of what strayed before the limits, only the entries of an enumeration and a qualification count.
Role FieldLimitsReader::OpenLimits() {
  // Every member not named here returns to its default, so a lowRange read before "limits" is
  // gone. The three that are named are moved into the new value before the old one is overwritten.
  values_ = {.valueList = std::move(values_.valueList),
             .itemList = std::move(values_.itemList),
             .dataQualification = std::move(values_.dataQualification)};
  isOpen_ = true;
  return Role::Group([this] {
    isOpen_ = false;
    // Everything inside "limits" has been read by now, so the order of its elements does not
    // matter.
    LimitsBuilder(context_, values_).Build(field_.dataType, field_.limits);
    // Without this, entries left over here would be carried into a second "limits" by OpenLimits.
    values_ = {};
  });
}

Role FieldLimitsReader::OpenEnumList(uint32_t listStyle) {
  // Only an enumeration or bitmask with open limits has a style. The "regular" of a field mapping
  // does not come here, since the mapping's own handler takes it.
  RequireOpenLimits(field_.dataType == ZQ_DATA_TYPE_ENUM || field_.dataType == ZQ_DATA_TYPE_BITMASK);
  values_.listStyle = listStyle;
  return Role::Group();
}

Role FieldLimitsReader::OpenEnumItem() {
  // Cleared first, so that an item without a name or number does not inherit that of the item
  // before it. The item joins the list only when its element ends.
  itemName_.clear();
  itemNumber_ = 0;
  return Role::Group([this] {
    ZQEnumItem& item = AppendItem(*values_.itemList);
    CopyBounded(item.itemName, itemName_);
    item.itemNumber = itemNumber_;
  });
}

// Stored documents have the qualification inside "limits" or beside it in "definition", before or after it.
ZQQualifierStruct& FieldLimitsReader::QualificationTarget() {
  // Limits that have ended already took the values, so a qualification that follows them is
  // written directly into the stored table limits. One before or inside "limits" waits in the
  // values for the builder.
  if (!isOpen_ && field_.limits.dataType == ZQ_DATA_TYPE_TABLE) return field_.limits.tableLimits.dataQualification;
  return *values_.dataQualification;
}

void FieldLimitsReader::RequireOpenLimits(bool typeFits) const {
  if (!isOpen_ || !typeFits) context_.RefuseElement();
}

}  // namespace zqxml
