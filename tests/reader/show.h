/*
 * Gives one overloaded name to the conversion of numbers, texts, structures, pointers and lists,
 * so that calls compose without naming types. The templates take off a pointer, a list or the
 * first of several arguments and call Show again on what is left. Fundamental types bring no
 * namespace for lookup by argument, so the overloads for them have to stand before the templates
 * that call them.
 */
#pragma once

#include <concepts>
#include <string>

#include "structs/items.h"
#include "zqxml/zqxml.h"

namespace zqxml::test {

// Structures as short texts, so that one expectation can cover many members. A null pointer shows as "-".
std::string Show(const char* text);
std::string Show(double number);
std::string Show(const ZQValueStruct& value);
std::string Show(const ZQPropStruct& property);
std::string Show(const ZQPermissionStruct& permission);
std::string Show(const ZQSortStruct& key);
std::string Show(const ZQQualifierStruct& node);
std::string Show(const ZQFieldValueOrArithStruct& operand);
std::string Show(const ZQAssignStruct& assignment);
std::string Show(const ZQAssignFieldStruct& field);
std::string Show(const ZQFieldAssignStruct& item);
std::string Show(const ZQDDEStruct& dde);
std::string Show(const ZQCharMenuItem& item);

// The members that the limits' own type has.
std::string ShowLimits(const ZQFieldLimitStruct& limits);

// Lets finished texts stand among the members in one call.
inline std::string Show(const std::string& shown) { return shown; }

template <std::integral Number>
std::string Show(Number number) {
  return std::to_string(number);
}

// Declared ahead because a list's items may be pointers, while a pointer may lead to a list.
template <class Block>
requires std::is_class_v<Block> std::string Show(const Block* block);

template <class List, class ShowItem>
std::string ShowEach(const List& list, ShowItem showItem) {
  std::string shown;
  for (const auto& item : Items(list)) shown += (shown.empty() ? "" : ", ") + showItem(item);
  return "[" + shown + "]";
}

// A type with a count member is taken as a list unless an overload above names it.
template <class List>
requires requires(List list) { list.count; }
std::string Show(const List& list) {
  return ShowEach(list, [](const auto& item) { return Show(item); });
}

template <class Block>
requires std::is_class_v<Block> std::string Show(const Block* block) { return block != nullptr ? Show(*block) : "-"; }

// With a blank between them.
template <class First, class Second, class... Rest>
std::string Show(const First& first, const Second& second, const Rest&... rest) {
  // Recurses until one argument is left for the overloads above. An empty text still gets its
  // blank.
  return Show(first) + " " + Show(second, rest...);
}

std::string ShowBytes(const uint8_t* bytes, uint32_t count);

}  // namespace zqxml::test
