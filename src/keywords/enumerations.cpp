#include "keywords/enumerations.h"

#include "keywords/definition_words.h"
#include "keywords/workflow_words.h"

namespace zqxml {
namespace {

using namespace words;
using Words = std::span<const EnumWord>;

// On reading, an element takes any word of its family. No word occurs with two values in one family.
constexpr Words kRightsFamily[] = {kModifyRights, kViewRights};
constexpr Words kOperatorFamily[] = {kRelationalOperator, kArithmeticOperator};
constexpr Words kSupportFileFamily[] = {kSupportFileType, kUnwrittenSupportFileType};
constexpr Words kFieldFamily[] = {kDataType,   kUnwrittenDataType, kEntryMode,
                                  kCreateMode, kFieldOption,       kFieldMappingType};
constexpr Words kLimitFamily[] = {kMenuStyle,         kQbeMatch,       kFullTextOption,  kLengthUnit,
                                  kClobStorageOption, kAttachmentType, kColumnDataSource};
constexpr Words kMenuFamily[] = {kMenuType, kRefreshType, kFileLocation, kNameType};
constexpr Words kFormMapFamily[] = {kFormMapType, kCurrencyPart};

struct WordSet {
  Words own;
  std::span<const Words> family = {};
};

WordSet SetOf(EnumCategory category) {
  switch (category) {
    case EnumCategory::Boolean:
      return {kBoolean};
    case EnumCategory::ByteListType:
      return {kByteListType};
    case EnumCategory::SortOrder:
      return {kSortOrder};
    case EnumCategory::ModifyRights:
      return {kModifyRights, kRightsFamily};
    case EnumCategory::ViewRights:
      return {kViewRights, kRightsFamily};
    case EnumCategory::Weekday:
      return {kWeekday};
    case EnumCategory::RelationalOperator:
      return {kRelationalOperator, kOperatorFamily};
    case EnumCategory::ArithmeticOperator:
      return {kArithmeticOperator, kOperatorFamily};
    case EnumCategory::StatusInfo:
      return {kStatusInfo};
    case EnumCategory::CurrencyPart:
      return {kCurrencyPart};
    case EnumCategory::QueryMatchOption:
      return {kQueryMatchOption};
    case EnumCategory::NoMatchOption:
      return {kNoMatchOption};
    case EnumCategory::MultipleMatchOption:
      return {kMultipleMatchOption};
    case EnumCategory::Function:
      return {kFunction};
    case EnumCategory::DdeAction:
      return {kDdeAction};
    case EnumCategory::FilterExecuteOn:
      return {kFilterExecuteOn};
    case EnumCategory::ActiveLinkExecuteOn:
      return {kActiveLinkExecuteOn};
    case EnumCategory::FilterMessageType:
      return {kFilterMessageType};
    case EnumCategory::ActiveLinkMessageType:
      return {kActiveLinkMessageType};
    case EnumCategory::WindowMode:
      return {kWindowMode};
    case EnumCategory::FieldIncludeType:
      return {kFieldIncludeType};
    case EnumCategory::Focus:
      return {kFocus};
    case EnumCategory::AccessOption:
      return {kAccessOption};
    case EnumCategory::SupportFileType:
      return {kSupportFileType, kSupportFileFamily};
    case EnumCategory::VuiType:
      return {kVuiType};
    case EnumCategory::JoinOption:
      return {kJoinOption};
    case EnumCategory::DataType:
      return {kDataType, kFieldFamily};
    case EnumCategory::EntryMode:
      return {kEntryMode, kFieldFamily};
    case EnumCategory::CreateMode:
      return {kCreateMode, kFieldFamily};
    case EnumCategory::FieldOption:
      return {kFieldOption, kFieldFamily};
    case EnumCategory::FieldMappingType:
      return {kFieldMappingType, kFieldFamily};
    case EnumCategory::MenuStyle:
      return {kMenuStyle, kLimitFamily};
    case EnumCategory::QbeMatch:
      return {kQbeMatch, kLimitFamily};
    case EnumCategory::FullTextOption:
      return {kFullTextOption, kLimitFamily};
    case EnumCategory::LengthUnit:
      return {kLengthUnit, kLimitFamily};
    case EnumCategory::ClobStorageOption:
      return {kClobStorageOption, kLimitFamily};
    case EnumCategory::AttachmentType:
      return {kAttachmentType, kLimitFamily};
    case EnumCategory::ColumnDataSource:
      return {kColumnDataSource, kLimitFamily};
    case EnumCategory::MenuType:
      return {kMenuType, kMenuFamily};
    case EnumCategory::RefreshType:
      return {kRefreshType, kMenuFamily};
    case EnumCategory::FileLocation:
      return {kFileLocation, kMenuFamily};
    case EnumCategory::NameType:
      return {kNameType, kMenuFamily};
    case EnumCategory::ValueFormat:
      return {kValueFormat};
    case EnumCategory::DictionaryFieldType:
      return {kDictionaryFieldType};
    case EnumCategory::DictionaryFormType:
      return {kDictionaryFormType};
    case EnumCategory::ContainerType:
      return {kContainerType};
    case EnumCategory::OwnerType:
      return {kOwnerType};
    case EnumCategory::ReferenceType:
      return {kReferenceType};
    case EnumCategory::UpdateCode:
      return {kUpdateCode};
    case EnumCategory::TransferMode:
      return {kTransferMode};
    case EnumCategory::DuplicateAction:
      return {kDuplicateAction};
    case EnumCategory::DistributedMapType:
      return {kDistributedMapType};
    case EnumCategory::FormMapType:
      return {kFormMapType, kFormMapFamily};
  }
  return {};
}

std::optional<uint32_t> FindValue(Words set, Token word) {
  for (const EnumWord& entry : set) {
    if (entry.word == word) return entry.value;
  }
  return std::nullopt;
}

}  // namespace

uint32_t KeywordToEnum(EnumCategory category, std::string_view word, std::optional<Position> position) {
  return KeywordToEnum(category, LookupKeyword(word), position);
}

uint32_t KeywordToEnum(EnumCategory category, Token word, std::optional<Position> position) {
  const WordSet set = SetOf(category);
  if (const auto value = FindValue(set.own, word)) return *value;
  for (const Words related : set.family) {
    if (const auto value = FindValue(related, word)) return *value;
  }
  throw ZQXMLException(Message::BadKeyword, position);
}

std::span<const EnumWord> WordsOf(EnumCategory category) { return SetOf(category).own; }

std::optional<uint32_t> FindEnumValue(EnumCategory category, Token word) { return FindValue(WordsOf(category), word); }

std::optional<Token> EnumToKeyword(EnumCategory category, uint32_t value) {
  for (const EnumWord& entry : WordsOf(category)) {
    if (entry.value == value) return entry.word;
  }
  return std::nullopt;
}

}  // namespace zqxml
