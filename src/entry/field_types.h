// What the writer and the reader of <field> agree on.
#pragma once

#include <cstdint>
#include <string_view>

#include "zqxml/values.h"

namespace zqxml {

struct FieldType {
  ZQDataType dataType;
  std::string_view word;
};

// The format has no form for the other data types.
inline constexpr FieldType kFieldTypes[] = {
    {ZQ_DATA_TYPE_CHARACTER, "CHAR"},        {ZQ_DATA_TYPE_INTEGER, "INT"},         {ZQ_DATA_TYPE_REAL, "REAL"},
    {ZQ_DATA_TYPE_DIARY, "DIARY"},           {ZQ_DATA_TYPE_ENUM, "ENUM"},           {ZQ_DATA_TYPE_TIME, "TIME"},
    {ZQ_DATA_TYPE_DECIMAL, "DECIMAL"},       {ZQ_DATA_TYPE_ATTACHMENT, "ATTACH"},   {ZQ_DATA_TYPE_DATE, "DATE"},
    {ZQ_DATA_TYPE_TIME_OF_DAY, "TIMEOFDAY"}, {ZQ_DATA_TYPE_UNSIGNED_LONG, "ULONG"},
};

}  // namespace zqxml
