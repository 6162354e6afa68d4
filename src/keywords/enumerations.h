// The words that documents use for the server's codes. One table for each set serves both reading and writing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "keywords/keywords.h"
#include "util/exception.h"

namespace zqxml {

enum class EnumCategory : uint8_t {
  Boolean,
  ByteListType,
  SortOrder,
  ModifyRights,
  ViewRights,
  Weekday,

  // Qualifications and assignments
  RelationalOperator,
  ArithmeticOperator,
  StatusInfo,
  CurrencyPart,
  QueryMatchOption,
  NoMatchOption,
  MultipleMatchOption,
  Function,
  DdeAction,

  // Workflow
  FilterExecuteOn,
  ActiveLinkExecuteOn,
  FilterMessageType,
  ActiveLinkMessageType,
  WindowMode,
  FieldIncludeType,
  Focus,
  AccessOption,
  SupportFileType,

  // Forms and fields
  VuiType,
  JoinOption,
  DataType,
  EntryMode,
  CreateMode,
  FieldOption,
  FieldMappingType,
  MenuStyle,
  QbeMatch,
  FullTextOption,
  LengthUnit,
  ClobStorageOption,
  AttachmentType,
  ColumnDataSource,

  // Menus
  MenuType,
  RefreshType,
  FileLocation,
  NameType,
  ValueFormat,
  DictionaryFieldType,
  DictionaryFormType,

  // Containers
  ContainerType,
  OwnerType,
  ReferenceType,

  // Distributed mappings
  UpdateCode,
  TransferMode,
  DuplicateAction,
  DistributedMapType,

  // Mapping documents
  FormMapType,
};

struct EnumWord {
  Token word;
  uint32_t value;
};

// The code that a document means by a word, which must match exactly. Some sets also take the words of related sets
// ("add" as a relational operator), because stored documents may rely on that. Throws Message::BadKeyword.
uint32_t KeywordToEnum(EnumCategory category, std::string_view word, std::optional<Position> position = {});
uint32_t KeywordToEnum(EnumCategory category, Token word, std::optional<Position> position = {});

// The set's own words: those that are written. For a mask they are in the order of writing, and "none" is 0.
std::span<const EnumWord> WordsOf(EnumCategory category);

// Both look only at the set's own words.
std::optional<uint32_t> FindEnumValue(EnumCategory category, Token word);
std::optional<Token> EnumToKeyword(EnumCategory category, uint32_t value);

}  // namespace zqxml
