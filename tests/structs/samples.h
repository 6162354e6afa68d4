/*
 * Declares the makers of samples and the helpers through which their memory passes. Text() and
 * Zeroed() take one block a call and raise blocks_ by one; Block() and ListOf() build on Zeroed().
 * Memory taken any other way would go uncounted, and tests that compare the count with a copy's
 * allocations would fail.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

#include "structs/heap.h"
#include "zqxml/zqxml.h"

namespace zqxml::test {

// Makes structures in which every member that can own memory does, and counts the blocks that this takes.
class Samples {
 public:
  uint64_t Blocks() const { return blocks_; }

  ZQValueList Values();
  ZQQualifierStruct EveryOperand();
  ZQFieldAssignList EveryAssignment();
  ZQFilterActionList FilterActions();
  ZQActLinkActionList LinkActions();
  ZQFieldList Fields();
  ZQViewList Views();
  ZQMenuStruct Menus();
  ZQReferenceList References();
  ZQEntryListFieldValueList Entries();

  // Small ones, for use within others.
  ZQValueStruct Value() { return {.dataType = ZQ_DATA_TYPE_CHARACTER, .characterValue = Text()}; }
  ZQPropList Properties() { return {1, Block<ZQPropStruct>({1, Value()})}; }
  ZQQualifierStruct Condition() { return {.operation = ZQ_QUALIFIER_NOT, .operand = Block<ZQQualifierStruct>()}; }
  ZQAssignStruct Source() { return {.assignType = ZQ_ASSIGN_PROCESS, .command = Text()}; }
  ZQFieldAssignList Assignments() { return {1, Block<ZQFieldAssignStruct>({1, Source()})}; }
  ZQFieldValueList FieldValues() { return {1, Block<ZQFieldValue>({1, Value()})}; }
  ZQNameList Names() { return {1, Zeroed<char[ZQ_NAME_SIZE]>()}; }

  char* Text() {
    ++blocks_;
    return DuplicateText("text");
  }

  template <class T>
  T* Block(const T& content = {}) {
    // Pointers in content are copied as they are, so from here on the new block owns what they
    // point to, not the original.
    return &(*Zeroed<T>() = content);
  }

 private:
  template <class T>
  T* Zeroed(size_t count = 1) {
    ++blocks_;
    return NewZeroedArray<T>(count);
  }

  template <class List>
  List ListOf(std::initializer_list<std::remove_pointer_t<decltype(List::items)>> items) {
    // count starts at 0 and serves as the index while storing, so two items go to 0 and 1 and
    // leave it at 2.
    List list = {0, Zeroed<std::remove_pointer_t<decltype(List::items)>>(items.size())};
    for (const auto& item : items) list.items[list.count++] = item;
    return list;
  }

  ZQAssignFieldStruct OtherField();
  ZQDDEStruct Dde() { return {Text(), Text(), Text(), ZQ_DDE_POKE, Text(), Text()}; }
  ZQPushFieldsStruct PushFields() { return {{1, Block<ZQPushFieldStruct>({OtherField(), Source()})}}; }
  ZQOLEValueStruct OleValue();

  uint64_t blocks_ = 0;
};

}  // namespace zqxml::test
