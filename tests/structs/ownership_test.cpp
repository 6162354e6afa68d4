/*
 * Copies and frees the structures from Samples and checks who owns each block afterwards. Some
 * tests hand a source to ExpectDeepCopy, which copies it once for each allocation that can fail,
 * compares the number of allocations with the blocks that Samples counted, then frees the source
 * and expects it zeroed. The others call the exported functions directly for what that helper
 * can't show, such as null arguments, spare slots, refused menus and members that stay after
 * freeing.
 */
#include <malloc.h>

#include <algorithm>
#include <span>
#include <typeinfo>
#include <utility>

#include <gtest/gtest.h>

#include "structs/owned.h"
#include "structs/samples.h"
#include "support/failures.h"

namespace zqxml::test {
namespace {

template <class T>
bool IsZero(const T& structure) {
  return std::ranges::all_of(std::as_bytes(std::span(&structure, 1)), [](std::byte b) { return b == std::byte(); });
}

// Stands where a function must not follow or free a pointer.
template <class T>
T* Wild() {
  // Passes a null check but lies in the lowest page of memory, so following it crashes instead of
  // going unnoticed.
  return reinterpret_cast<T*>(0x10);
}

class Ownership : public testing::Test, protected Samples {
 protected:
  // A copy takes exactly as many blocks as were made for its source, so it shares none with it. The sanitizer build
  // adds that nothing leaks and that no failed copy frees what is the source's.
  template <class T>
  void ExpectDeepCopy(T source) {
    SCOPED_TRACE(typeid(T).name());
    const uint64_t allocations = FailEachAllocation([&](FailingAllocation& failure) {
      // Not initialized, so the copy function has to set every byte itself, or IsZero would find
      // remains of the stack after a failure. A successful copy must not be all zero, so each
      // source needs at least one nonzero byte.
      T copy;
      const int32_t result = failure.During([&] { return CopyInto(copy, source); });
      EXPECT_EQ(result, failure.Happened() ? ZQ_MSG_NO_MEMORY : 0);
      EXPECT_EQ(IsZero(copy), failure.Happened());
      Release(copy);
    });
    // The source was built before this function was entered, so its blocks are those counted since
    // the previous call. A source with one Text() adds 1, and exactly one allocation of the copy
    // is expected. Blocks that a test makes in between would be added to the next source's.
    EXPECT_EQ(allocations, Blocks() - std::exchange(blocksBefore_, Blocks()));
    Release(source);
    EXPECT_TRUE(IsZero(source));
  }

 private:
  uint64_t blocksBefore_ = 0;
};

TEST_F(Ownership, CopiesEveryBlockOrNone) {
  ExpectDeepCopy(Values());
  ExpectDeepCopy(EveryOperand());
  ExpectDeepCopy(EveryAssignment());
  ExpectDeepCopy(FilterActions());
  ExpectDeepCopy(LinkActions());
  ExpectDeepCopy(Fields());
  ExpectDeepCopy(Views());
  ExpectDeepCopy(Menus());
  ExpectDeepCopy(References());
  ExpectDeepCopy(Entries());
  ExpectDeepCopy(ZQEntryListStruct{.shortDescription = Text()});
  ExpectDeepCopy(ZQSupportFileStruct{.content = Block<uint8_t>(), .contentSize = 1});
  ExpectDeepCopy(ZQWorkflowConnectStruct{ZQ_WORKFLOW_CONNECT_FORM_LIST, Block(Names())});
  ExpectDeepCopy(ZQObjectNameList{1, Block<ZQObjectNameEntry>({.children = {1, Block<ZQObjectNameEntry>()}})});
  ExpectDeepCopy(ZQStructItem{.subNames = Names()});
  ExpectDeepCopy(ZQAuditInfo{.queryQualification = Condition()});
  ExpectDeepCopy(ZQCompoundFormInfo{.formType = ZQ_FORM_TYPE_JOIN, .join = {.joinQualifier = Condition()}});
  for (const uint32_t toFile : {4U, 8U}) {
    ExpectDeepCopy(ZQArchiveInfo{.archiveType = toFile, .fileName = Text(), .queryQualification = Condition()});
    // The copy must take 0 allocations here: with the form bit set as well, the text stands in
    // formName itself, and its characters must not be taken for a pointer.
    ZQArchiveInfo both = {.archiveType = toFile | ZQ_ARCHIVE_TO_FORM};
    std::strcpy(both.formName, "not a pointer");
    ExpectDeepCopy(both);
  }
}

// So deep that the visitors go beyond their nesting limit, where getting room for a copy's list may fail too.
TEST_F(Ownership, DeepStructuresAreCopiedOrRefusedAndAlwaysFreed) {
  const auto deep = [this] {
    ZQQualifierStruct node = {.operation = ZQ_QUALIFIER_FIELD};
    // Block(node) copies the node built so far before the assignment replaces it. This gives 100
    // blocks below a root held by value.
    for (int level = 0; level < 100; ++level) node = {.operation = ZQ_QUALIFIER_NOT, .operand = Block(node)};
    return node;
  };
  const uint64_t failedWhileCopying = FailEachAllocation([&](FailingAllocation& failure) {
    ZQQualifierStruct source = deep();
    ZQQualifierStruct copy;
    const int32_t result = failure.During([&] { return CopyInto(copy, source); });
    EXPECT_EQ(result, failure.Happened() ? ZQ_MSG_NO_MEMORY : 0);
    EXPECT_EQ(IsZero(copy), failure.Happened());
    Release(copy);
    Release(source);
  });
  EXPECT_GT(failedWhileCopying, 100U);
  // Freeing asks for no memory at all.
  const uint64_t failedWhileFreeing = FailEachAllocation([&](FailingAllocation& failure) {
    ZQQualifierStruct source = deep();
    failure.During([&] { FreeZQQualifierStruct(&source, 0); });
    EXPECT_TRUE(IsZero(source));
  });
  EXPECT_EQ(failedWhileFreeing, 0U);
}

TEST_F(Ownership, CopyOutlivesItsSource) {
  ZQValueList source = Values();
  ZQValueList copy;
  ASSERT_EQ(CopyZQValueList(&copy, &source), 0);
  const uint32_t count = source.count;
  FreeZQValueList(&source, 0);

  ASSERT_EQ(copy.count, count);
  EXPECT_STREQ(copy.items[0].characterValue, "text");
  EXPECT_STREQ(copy.items[8].currency->functionalCurrencies.items[0].currencyCode, "USD");
  EXPECT_EQ(copy.items[count - 1].realValue, 1.5);
  // Block(copy) puts the list itself on the heap, so that passing 1 can free it along with its
  // items. The local copy still holds the same pointers and must not be freed again.
  FreeZQValueList(Block(copy), 1);
}

TEST_F(Ownership, NullPointersAreNeverFollowed) {
  for (const uint32_t type : {ZQ_DATA_TYPE_CHARACTER, ZQ_DATA_TYPE_BYTES, ZQ_DATA_TYPE_ATTACHMENT,
                              ZQ_DATA_TYPE_CURRENCY, ZQ_DATA_TYPE_COORDINATES}) {
    ExpectDeepCopy(ZQValueStruct{.dataType = type, .characterValue = nullptr});
  }
  for (const uint32_t operation : {ZQ_QUALIFIER_AND, ZQ_QUALIFIER_NOT, ZQ_QUALIFIER_REL_OP}) {
    ExpectDeepCopy(ZQQualifierStruct{operation});
  }

  ZQPropList countOnly = {3, nullptr};
  ZQPropList copy = {5, Wild<ZQPropStruct>()};
  EXPECT_EQ(CopyZQPropList(&copy, &countOnly), 0);
  EXPECT_TRUE(copy.count == 0 && copy.items == nullptr);
  FreeZQPropList(&countOnly, 0);
  EXPECT_EQ(countOnly.count, 0U);
}

TEST_F(Ownership, NullArguments) {
  ZQSortList cleared = {5, Wild<ZQSortStruct>()};
  EXPECT_EQ(CopyZQSortList(nullptr, &cleared), 0);
  EXPECT_EQ(CopyZQSortList(&cleared, nullptr), 0);
  EXPECT_TRUE(IsZero(cleared));

  // These two differ from the sort list: without a source they leave the destination as it was, so
  // both counts stay 5.
  ZQInternalIDList ids = {5};
  ZQFieldList fields = {5};
  EXPECT_EQ(CopyZQInternalIDList(&ids, nullptr) | CopyZQFieldList(&fields, nullptr), 0);
  EXPECT_TRUE(ids.count == 5 && fields.count == 5);

  FreeZQFlatList(nullptr, 1);
  FreeZQAssignFieldStruct(nullptr, 0);
  FreeZQCharacterMenu(nullptr, 0);
  FreeZQNotifyMailOptions(nullptr, 1);
}

TEST_F(Ownership, WhatCarriesNothingIsNeitherCopiedNorFreed) {
  // A negation has one operand, the right one, so what stands on the left must be ignored when
  // copying and when freeing.
  ZQAssignArithStruct negation = {ZQ_ARITH_NEGATE, {.assignType = ZQ_ASSIGN_PROCESS, .command = Wild<char>()}};
  ZQAssignArithStruct copy;
  EXPECT_EQ(CopyZQAssignArithStruct(&copy, &negation), 0);
  EXPECT_TRUE(IsZero(copy.left));
  FreeZQAssignArithStruct(&negation, 0);
  ExpectDeepCopy(
      ZQArithOpStruct{ZQ_ARITH_NEGATE, {.tag = ZQ_OPERAND_QUERY_VALUE, .queryValue = Wild<ZQQueryValueStruct>()}});

  ZQIndexList empty = {0, Wild<ZQIndexStruct>()};
  FreeZQFlatList(&empty, 0);
  EXPECT_EQ(empty.items, nullptr);

  // In turn: no file name, a size of 4 without bytes, bytes of size 0, and an unknown type. Each
  // copy succeeds and is zero throughout, even its locType.
  for (const ZQAttachLocation& hollow :
       {ZQAttachLocation{.locType = ZQ_LOCATION_FILE, .fileName = nullptr},
        ZQAttachLocation{.locType = ZQ_LOCATION_BUFFER, .buffer = {4, nullptr}},
        ZQAttachLocation{.locType = ZQ_LOCATION_BUFFER, .buffer = {0, Wild<uint8_t>()}},
        ZQAttachLocation{.locType = 3, .fileName = Wild<char>()}}) {
    ZQAttachLocation location;
    EXPECT_EQ(CopyInto(location, hollow), 0);
    EXPECT_TRUE(IsZero(location));
  }
}

// Expects the copy's array to have room for more items than it counts: nine names get 10 slots,
// ten get 20. The usable size may exceed what was asked for, hence "at least". Only the last spare
// slot is inspected.
template <class List, class Item>
void ExpectSlots(uint32_t count, Item* List::*array, size_t slots) {
  Owned<List> source;
  source->count = count;
  (*source).*array = NewZeroedArray<Item>(count);
  Owned<List> copy;
  ASSERT_EQ(CopyInto(*copy, *source), 0);
  EXPECT_EQ(copy->count, count);
  ASSERT_GE(malloc_usable_size((*copy).*array), slots * sizeof(Item));
  EXPECT_TRUE(IsZero(((*copy).*array)[slots - 1]));
}

TEST_F(Ownership, NameAndIdListsAreCopiedWithZeroedSpareSlots) {
  ExpectSlots(9, &ZQNameList::names, 10);
  ExpectSlots(10, &ZQNameList::names, 20);
  ExpectSlots(100, &ZQInternalIDList::ids, 200);
  ExpectSlots(10, &ZQObjectNameList::items, 20);
}

TEST_F(Ownership, MenusOfUnknownTypeAreRefusedAtAnyDepth) {
  ZQMenuStruct menu = Menus();
  ZQMenuStruct copy;
  // Item 6 holds the data dictionary menu, which owns no block of its own, so changing its type
  // hides nothing from the free at the end.
  menu.characterMenu.items[6].childMenu->menuType = 7;
  EXPECT_EQ(CopyZQMenuStruct(&copy, &menu), ZQ_MSG_BAD_MENU_TYPE);
  EXPECT_TRUE(IsZero(copy));

  menu.characterMenu.items[1].itemType = 3;
  EXPECT_EQ(CopyZQMenuStruct(&copy, &menu), ZQ_MSG_BAD_MENU_ITEM_TYPE);
  EXPECT_TRUE(IsZero(copy));
  FreeZQCharacterMenu(&menu, 0);
  EXPECT_TRUE(IsZero(menu));
}

TEST_F(Ownership, FailedValueCopyKeepsItsType) {
  ZQValueStruct source = Value();
  ZQValueStruct copy;
  // Unlike the copies in ExpectDeepCopy, a failed value copy isn't cleared as a whole: the type
  // remains and only the pointer is null.
  EXPECT_EQ(FailingAllocation(0).During([&] { return CopyZQValueStruct(&copy, &source); }), ZQ_MSG_NO_MEMORY);
  EXPECT_TRUE(copy.dataType == ZQ_DATA_TYPE_CHARACTER && copy.characterValue == nullptr);
  FreeZQValueStruct(&source, 0);
}

TEST_F(Ownership, StructuresThatStayKeepOnlyTheirPlainMembers) {
  ZQFieldStruct field = {.fieldId = 7, .defaultValue = Value(), .helpText = Text()};
  FreeZQFieldStruct(&field, 0);
  FreeZQFieldStruct(&field, 0);
  EXPECT_TRUE(field.fieldId == 7 && IsZero(field.defaultValue) && field.helpText == nullptr);

  ZQAssignFieldStruct other = {.tag = ZQ_OPERAND_CURRENCY_PART, .currencyPart = Block<ZQCurrencyPartStruct>()};
  FreeZQAssignFieldStruct(&other, 0);
  EXPECT_EQ(other.tag, ZQ_OPERAND_FIELD_ID);

  ZQAssignSQLStruct sql = {"server", Text(), 2};
  FreeZQSQLStruct(&sql, 0);
  EXPECT_TRUE(sql.serverName[0] == '\0' && sql.sqlCommand == nullptr && sql.valueIndex == 2);

  ZQServiceStruct service = {"server", "form", 1, Assignments(), Assignments(), "sample"};
  // The function of the other structure clears this one to its last byte, which is why both types
  // must have the same size.
  FreeZQCallGuideStruct(&service, 0);
  EXPECT_TRUE(IsZero(service));

  auto* mail = Block<ZQNotifyMailOptions>({.cc = Text()});
  FreeZQNotifyMailOptions(&mail, 0);
  EXPECT_EQ(mail->cc, nullptr);
  FreeZQNotifyMailOptions(&mail, 1);
  EXPECT_EQ(mail, nullptr);
}

}  // namespace
}  // namespace zqxml::test
