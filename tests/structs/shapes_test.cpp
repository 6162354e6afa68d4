// Every kind of block that can nest without end, as a branching top over a chain far deeper than a stack would take
// one frame a level for: freed on a small stack while every allocation fails, and copied, also when a copy fails part
// way. Built small, each copy writes the same text as its original.
#include <algorithm>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "structs/deep_shapes.h"
#include "structs/heap.h"
#include "support/documents.h"
#include "support/failures.h"
#include "support/small_stack.h"
#include "support/status.h"
#include "zqxml/zqxml.h"

namespace zqxml::test {
namespace {

// 256 KiB. Spread over a chain of 1,000,000 levels, that is about a quarter of a byte for each, so
// one frame a level cannot fit.
constexpr size_t kStackSize = 256 << 10;

// A top is as wide as `top`, or `top` levels deep where it branches at each level; below it are chains of `chain`
// levels, or a chain that long beside many short ones.
struct Size {
  // 65,536 at kDeep and 3 at kWritable. Wide shapes cap it at kWide, so they get 100 items or 3.
  size_t top;
  size_t chain;

  size_t Short() const { return std::min<size_t>(chain, 40); }
};

// The sanitizers make each block cost several times as much; these still need many times the thread's stack to be
// freed one frame a level.
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
constexpr Size kDeep = {65'536, 100'000};
#else
constexpr Size kDeep = {65'536, 1'000'000};
#endif
// 20 is the smallest chain that still gives each shape a level: the object lists are built with
// chain / 20, which is 1 here and would be 0 for a shorter chain.
constexpr Size kWritable = {3, 20};
// A list this long has more deep items than any small record of them would hold.
constexpr size_t kWide = 100;
// A tree of calls this deep has 65,536 of them, each level a block of the call and one of its parameters.
constexpr size_t kCallTreeLevels = 16;
// Fewer blocks than any deep shape takes, so that each copy fails part way.
constexpr uint64_t kFailingCopyAt = kDeep.chain / 50;

// Padding counts too, so copy and free functions checked with this are held to clearing the
// structure as a whole, not member by member.
template <class T>
bool IsZero(const T& structure) {
  return std::ranges::all_of(std::as_bytes(std::span(&structure, 1)), [](std::byte b) { return b == std::byte(); });
}

// Qualifications.

ZQQualifierStruct Field() { return {.operation = ZQ_QUALIFIER_FIELD, .fieldId = 7}; }

// One block a level, with the root returned by value: Negations(2) is a NOT over a block with a
// NOT over a block with the field condition. The node passed in becomes part of the result, so its
// blocks must not be used elsewhere.
ZQQualifierStruct Negations(size_t levels, ZQQualifierStruct node = Field()) {
  // OnHeap copies the old node before the assignment overwrites it, so the structure grows from
  // the inside out in a loop, without stack for its depth.
  for (size_t level = 0; level < levels; ++level) node = {.operation = ZQ_QUALIFIER_NOT, .operand = OnHeap(node)};
  return node;
}

ZQFieldValueOrArithStruct FieldOperand() { return {.tag = ZQ_OPERAND_FIELD_ID, .fieldId = 7}; }

ZQFieldValueOrArithStruct Number() {
  return {.tag = ZQ_OPERAND_VALUE, .value = {.dataType = ZQ_DATA_TYPE_INTEGER, .integerValue = 1}};
}

ZQQualifierStruct Compare(const ZQFieldValueOrArithStruct& left, const ZQFieldValueOrArithStruct& right) {
  return {.operation = ZQ_QUALIFIER_REL_OP, .relOp = OnHeap(ZQRelOpStruct{ZQ_REL_EQUAL, left, right})};
}

// A value of field 8 of the first entry of form L that the qualification finds.
ZQFieldValueOrArithStruct LookUp(const ZQQualifierStruct& qualification) {
  // Two blocks, the qualification and the query, which together with the one from Compare make the
  // three of a level in LookUps.
  const ZQQueryValueStruct query = {"L", "", OnHeap(qualification), 8, ZQ_QUERY_MATCH_FIRST};
  return {.tag = ZQ_OPERAND_QUERY_VALUE, .queryValue = OnHeap(query)};
}

// inner, or field 7 is 1, or ...: the top branches at each level.
ZQQualifierStruct Alternatives(size_t levels, ZQQualifierStruct node) {
  // Each level takes three blocks: the node so far on the left, and on the right a qualifier with
  // its comparison. Only the left side grows, so 65,536 levels leave as many short right branches
  // that a walk down the left has to come back for.
  for (size_t level = 0; level < levels; ++level) {
    node = {.operation = ZQ_QUALIFIER_OR, .left = OnHeap(node), .right = OnHeap(Compare(FieldOperand(), Number()))};
  }
  return node;
}

// A look-up within a comparison within a look-up ..., each level three blocks.
ZQQualifierStruct LookUps(size_t levels) {
  // The nesting passes through three types, from qualification to comparison to query and back to
  // a qualification. Handling depth only where a qualifier is the direct operand of another would
  // not be enough for this shape.
  ZQQualifierStruct node = Field();
  for (size_t level = 0; level < levels; ++level) node = Compare(FieldOperand(), LookUp(node));
  return node;
}

// Arithmetic.

ZQFieldValueOrArithStruct Sums(size_t levels) {
  // Grows on the left: Sums(2) is (1 + 1) + 1 and takes two blocks. The number on the right owns
  // nothing.
  ZQFieldValueOrArithStruct sum = Number();
  for (size_t level = 0; level < levels; ++level) {
    sum = {.tag = ZQ_OPERAND_ARITHMETIC, .arithmeticOperation = OnHeap(ZQArithOpStruct{ZQ_ARITH_ADD, sum, Number()})};
  }
  return sum;
}

// Sources of values.

ZQAssignStruct One() { return {.assignType = ZQ_ASSIGN_VALUE, .value = {.dataType = ZQ_DATA_TYPE_INTEGER}}; }

// The same shape as Sums, made of sources. The innermost one can be given, which lets calls stand
// below the sums.
ZQAssignStruct SourceSums(size_t levels, ZQAssignStruct sum = One()) {
  for (size_t level = 0; level < levels; ++level) {
    sum = {.assignType = ZQ_ASSIGN_ARITHMETIC, .arithmetic = OnHeap(ZQAssignArithStruct{ZQ_ARITH_ADD, sum, One()})};
  }
  return sum;
}

// upper(upper(... upper(inner, 1) ..., 1), 1)
ZQAssignStruct Calls(size_t levels, ZQAssignStruct call) {
  // Two blocks a level, the call and its array of two parameters. The deep parameter comes first,
  // so a visitor meets it with a sibling still to do.
  for (size_t level = 0; level < levels; ++level) {
    auto* const parameters = NewZeroedArray<ZQAssignStruct>(2);
    parameters[0] = call;
    parameters[1] = One();
    call = {.assignType = ZQ_ASSIGN_FUNCTION,
            .function = OnHeap(ZQAssignFunctionStruct{ZQ_FUNCTION_UPPER, {2, parameters}})};
  }
  return call;
}

// A service called with the result of a service called ..., each with a second input.
ZQAssignStruct ServiceCalls(size_t levels, ZQAssignStruct call) {
  // Two blocks a level as in Calls, but here the deep source is the last input and the plain one
  // comes before it.
  for (size_t level = 0; level < levels; ++level) {
    auto* const inputs = NewZeroedArray<ZQAssignStruct>(2);
    inputs[0] = One();
    inputs[1] = call;
    call = {.assignType = ZQ_ASSIGN_FILTER_API, .filterAPI = OnHeap(ZQAssignFilterAPIStruct{"S", 2, inputs, 1})};
  }
  return call;
}

// Calls of two calls, down to `levels`; the first call at the bottom holds the long chain, the others short ones.
ZQAssignStruct CallTree(size_t levels, const Size& size, bool first = true) {
  // This recursion fits on the small stack because it follows the levels of the tree, 16 at most,
  // and not the chain. The flag stays true only along the first parameters, so of the 65,536
  // sources at the bottom one has the long chain and the others are sums of two levels.
  if (levels == 0) return SourceSums(first ? size.chain : 2);
  auto* const parameters = NewZeroedArray<ZQAssignStruct>(2);
  parameters[0] = CallTree(levels - 1, size, first);
  parameters[1] = CallTree(levels - 1, size, false);
  return {.assignType = ZQ_ASSIGN_FUNCTION,
          .function = OnHeap(ZQAssignFunctionStruct{ZQ_FUNCTION_UPPER, {2, parameters}})};
}

// Many items, each of which holds a short chain but the last, which holds the long one.
template <class Item, class Make>
Item* Items(size_t count, const Size& size, Make make) {
  auto* const items = NewZeroedArray<Item>(count);
  // With a count of 100 at kDeep, items 0 to 98 get a chain of 40 and item 99 gets the long one,
  // so the deepest item comes after many others that nest as well.
  for (size_t i = 0; i < count; ++i) items[i] = make(i + 1 < count ? size.Short() : size.chain);
  return items;
}

// Field 8 of the entries of form O that the qualification finds.
ZQAssignStruct FromOtherForm(const ZQQualifierStruct& qualification) {
  ZQAssignFieldStruct field = {.qualification = qualification, .tag = ZQ_OPERAND_FIELD_ID, .fieldId = 8};
  std::strcpy(field.formName, "O");
  field.noMatchOption = ZQ_NO_MATCH_SET_NULL;
  field.multipleMatchOption = ZQ_MULTIPLE_MATCH_USE_FIRST;
  return {.assignType = ZQ_ASSIGN_FIELD, .field = OnHeap(field)};
}

// Menus.

// Object lists: two entries on each level, the first holding the next level.
ZQObjectNameList ObjectLists(size_t levels) {
  // A level is one block, the array of two entries, whose first holds the list so far by value.
  // The innermost list has no array at all, and the list in the second entry is empty too.
  ZQObjectNameList list = {};
  for (size_t level = 0; level < levels; ++level) {
    auto* const entries = NewZeroedArray<ZQObjectNameEntry>(2);
    entries[0] = {.objectType = ZQ_OBJECT_CONTAINER, .children = list};
    entries[1] = {.objectType = ZQ_OBJECT_FILTER};
    std::strcpy(entries[1].name, "f");
    list = {2, entries};
  }
  return list;
}

// Writing, through the exports.

template <class Write>
std::string Written(Write write) {
  // A failed write is recorded without leaving the function, which has a text to return, so the
  // test goes on with whatever the output holds.
  MemoryOutput out;
  Status status;
  EXPECT_EQ(write(out, status), 0U) << status.Describe();
  return out.Text();
}

// The qualifier is the only content passed besides the name, so two texts can differ only where
// their qualifiers do.
std::string WriteCondition(const ZQQualifierStruct& qualifier) {
  return Written([&](ZQXMLOutputDoc* out, ZQStatusList* status) {
    return PushGetListEntryToXML(out, 1, "F", &qualifier, nullptr, nullptr, 0, 0, nullptr, 0, nullptr, nullptr, status);
  });
}

std::string WriteFilterActions(const ZQFilterActionList& actions) {
  return Written([&](ZQXMLOutputDoc* out, ZQStatusList* status) {
    return SetFilterToXML(out, 1, "F", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &actions, nullptr, nullptr,
                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, status);
  });
}

std::string WriteLinkActions(const ZQActLinkActionList& actions) {
  return Written([&](ZQXMLOutputDoc* out, ZQStatusList* status) {
    return SetActiveLinkToXML(out, 1, "A", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, &actions, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, status);
  });
}

std::string WriteFields(const ZQFieldList& fields) {
  return Written([&](ZQXMLOutputDoc* out, ZQStatusList* status) {
    return SetSchemaToXML(out, 1, "F", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &fields, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr, nullptr, nullptr, status);
  });
}

std::string WriteMenu(const ZQMenuStruct& menu) {
  return Written([&](ZQXMLOutputDoc* out, ZQStatusList* status) {
    return SetMenuToXML(out, 1, "M", nullptr, &menu, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        status);
  });
}

std::string WriteSource(const ZQAssignStruct& source) {
  // Wraps the source in a set fields action made of locals. They borrow its pointers for this call
  // and are never freed, so the source remains the caller's. The const_cast below is needed only
  // because the list's member points to items that are not const.
  ZQFieldAssignStruct assignment = {8, source};
  const ZQFilterActionStruct action = {.action = ZQ_FILTER_ACTION_SET_FIELDS, .setFields = {{1, &assignment}}};
  return WriteFilterActions({1, const_cast<ZQFilterActionStruct*>(&action)});
}

std::string WriteSums(const ZQArithOpStruct& sums) {
  // The sums become the left side of a comparison, whose right side stays zeroed. Here too the
  // locals only borrow.
  const ZQRelOpStruct comparison = {
      ZQ_REL_LESS, {.tag = ZQ_OPERAND_ARITHMETIC, .arithmeticOperation = const_cast<ZQArithOpStruct*>(&sums)}};
  return WriteCondition({.operation = ZQ_QUALIFIER_REL_OP, .relOp = const_cast<ZQRelOpStruct*>(&comparison)});
}

// No writer takes a menu below a character menu other than a character menu: the innermost one's qualifications are
// written instead.
std::string WriteInnermostQualifications(const ZQMenuStruct& top) {
  // Follows items[1], where ValuesBesideMenus puts the child. Menus from NestedItems have a single
  // item and must not be passed here. Whatever ends the walk without being a query menu is read as
  // the fifth kind.
  const ZQMenuStruct* menu = &top;
  while (menu->menuType == ZQ_MENU_CHARACTER) menu = menu->characterMenu.items[1].childMenu;
  if (menu->menuType == ZQ_MENU_QUERY) return WriteCondition(menu->queryMenu.qualifier);
  std::string text;
  for (const ZQQualifierStruct& qualifier :
       std::span(menu->kind5Menu.qualifiers.items, menu->kind5Menu.qualifiers.count)) {
    text += WriteCondition(qualifier);
  }
  return text;
}

// No writer takes object lists, which only the readers make.
std::string Describe(const ZQObjectNameList& list) {
  // Calls itself once for each level, so it is fit only for the small sizes. With C and F for the
  // numbers of the two types, ObjectLists(1) gives (C()Ff()): a container with an empty name and
  // list, then the filter named f with an empty list.
  std::string text = "(";
  for (const ZQObjectNameEntry& entry : std::span(list.items, list.count)) {
    text += std::to_string(entry.objectType) + entry.name + Describe(entry.children);
  }
  return text + ")";
}

// The functions that Check needs for one type. It hands copy a destination that was never
// initialized, so copy must not read or free what is there.
template <class T>
struct Family {
  void (*free)(T* structure, uint8_t freeItself);
  int32_t (*copy)(T* destination, const T* source);
  // What freeing leaves of a structure that stays.
  bool (*empty)(const T& structure);
};

template <class List>
bool NoItems(const List& list) {
  return list.count == 0 && list.items == nullptr;
}

// Built at the size given, the structure is copied twice, once with an allocation failing part way, and then it and its
// copy are freed while every allocation fails. At a size that the writers take, the copy writes what its original does.
template <class T>
void Check(T (*build)(Size size), const Family<T>& family, std::string (*write)(const T&), Size size, bool deep) {
  T source = build(size);
  if (deep) {
    T failed;
    // With a chain of 1,000,000 the allocation numbered 20,000 fails, counting from 0, when the
    // copy already holds many blocks and is in the middle of the structure. It has to give them
    // back on the small stack and leave the uninitialized destination empty.
    EXPECT_EQ(FailingAllocation(kFailingCopyAt).During([&] { return family.copy(&failed, &source); }),
              ZQ_MSG_NO_MEMORY);
    EXPECT_TRUE(family.empty(failed));
  }
  T copy;
  ASSERT_EQ(family.copy(&copy, &source), 0);
  if (!deep) {
    // Writing is left to the small size, as Describe recurses. The text must not be empty, or two
    // writes that both yield nothing would compare equal.
    const std::string text = write(source);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(write(copy), text);
  }
  // Every allocation from the first on fails, so freeing cannot rely on a list of its own, and
  // Happened() then shows that it did not even ask for one. The copy is freed after the source, so
  // a block shared by both would be freed twice.
  FailingAllocation everyAllocation(0, true);
  everyAllocation.During([&] {
    family.free(&source, 0);
    family.free(&copy, 0);
  });
  EXPECT_FALSE(everyAllocation.Happened());
  EXPECT_TRUE(family.empty(source) && family.empty(copy));
}

constexpr Family<ZQQualifierStruct> kQualifiers = {FreeZQQualifierStruct, CopyZQQualifierStruct,
                                                   IsZero<ZQQualifierStruct>};
// The operation of a sum is not looked at here: only its two operands must be zero after a free or
// a failed copy.
constexpr Family<ZQArithOpStruct> kSums = {FreeZQArithOpStruct, CopyZQArithOpStruct, [](const ZQArithOpStruct& sum) {
                                             return IsZero(sum.left) && IsZero(sum.right);
                                           }};
constexpr Family<ZQAssignStruct> kSources = {FreeZQAssignStruct, CopyZQAssignStruct, IsZero<ZQAssignStruct>};
constexpr Family<ZQMenuStruct> kMenus = {FreeZQMenuStruct, CopyZQMenuStruct, IsZero<ZQMenuStruct>};
constexpr Family<ZQObjectNameList> kObjectLists = {FreeZQObjectNameList, CopyZQObjectNameList, NoItems};
constexpr Family<ZQFilterActionList> kFilterActions = {FreeZQFilterActionList, CopyZQFilterActionList, NoItems};
constexpr Family<ZQActLinkActionList> kLinkActions = {FreeZQActLinkActionList, CopyZQActLinkActionList, NoItems};
constexpr Family<ZQFieldList> kFields = {FreeZQFieldList, CopyZQFieldList, NoItems};

struct Shape {
  const char* name;
  void (*check)(Size size, bool deep);
};

// Each check builds its shape at the size given; see Check.
#define ZQXML_SHAPE(name, family, write, ...)                       \
  {                                                                 \
    name, [](Size at, bool deep) {                                  \
      Check(                                                        \
          +[](Size size) { __VA_ARGS__ }, family, write, at, deep); \
    }                                                               \
  }

// At a chain of 1,000,000 the divisions by 8, 10 and 20 give 125,000 look-ups, 100,000 menus and
// 50,000 object lists; at kWritable they give 2, 2 and 1. A new shape needs at least one level
// when small and more blocks than kFailingCopyAt when deep, or its copy would not fail.
const Shape kShapes[] = {
    ZQXML_SHAPE("negations below alternatives", kQualifiers, WriteCondition,
                return Alternatives(size.top, Negations(size.chain));),
    ZQXML_SHAPE("alternatives", kQualifiers, WriteCondition, return Alternatives(size.chain, Field());),
    ZQXML_SHAPE("a look-up below negations, its qualification negations too", kQualifiers, WriteCondition,
                const ZQQualifierStruct leaf = Compare(FieldOperand(), LookUp(Negations(size.chain / 2)));
                return Alternatives(size.top, Negations(size.chain / 2, leaf));),
    ZQXML_SHAPE("look-ups within look-ups", kQualifiers, WriteCondition,
                return Alternatives(size.top, LookUps(size.chain / 8));),
    ZQXML_SHAPE("sums in a comparison", kQualifiers, WriteCondition,
                return Alternatives(size.top, Compare(Sums(size.chain), Number()));),
    ZQXML_SHAPE("sums", kSums, WriteSums, return ZQArithOpStruct{ZQ_ARITH_ADD, Sums(size.chain), Number()};),
    ZQXML_SHAPE("a tree of calls over sums", kSources, WriteSource,
                return CallTree(size.top < kWide ? 1 : kCallTreeLevels, size);),
    ZQXML_SHAPE("a call of many sources", kSources, WriteSource, const size_t width = std::min(size.top, kWide);
                auto* const sources = Items<ZQAssignStruct>(width, size, [](size_t n) { return SourceSums(n); });
                return ZQAssignStruct{.assignType = ZQ_ASSIGN_FUNCTION,
                                      .function = OnHeap(ZQAssignFunctionStruct{
                                          ZQ_FUNCTION_UPPER, {static_cast<uint32_t>(width), sources}})};),
    ZQXML_SHAPE("a service of many inputs", kSources, WriteSource, const size_t width = std::min(size.top, kWide);
                auto* const inputs = Items<ZQAssignStruct>(width, size, [](size_t n) { return Calls(n, One()); });
                return ZQAssignStruct{.assignType = ZQ_ASSIGN_FILTER_API,
                                      .filterAPI = OnHeap(
                                          ZQAssignFilterAPIStruct{"S", static_cast<uint32_t>(width), inputs, 1})};),
    ZQXML_SHAPE("calls over sums", kSources, WriteSource, return Calls(size.top, SourceSums(size.chain));),
    ZQXML_SHAPE("sums as a source", kSources, WriteSource, return SourceSums(size.chain);),
    ZQXML_SHAPE("calls of two sources", kSources, WriteSource, return Calls(size.chain, One());),
    ZQXML_SHAPE("service calls over calls", kSources, WriteSource,
                return ServiceCalls(size.top, Calls(size.chain, One()));),
    ZQXML_SHAPE("sums of calls", kSources, WriteSource, return SourceSums(size.top, Calls(size.chain, One()));),
    ZQXML_SHAPE("a value of another form below calls", kSources, WriteSource,
                return Calls(size.top, FromOtherForm(Negations(size.chain)));),
    ZQXML_SHAPE("menus", kMenus, WriteMenu, return NestedItems(size.chain / 10);),
    ZQXML_SHAPE("values beside menus", kMenus, WriteMenu, return ValuesBesideMenus(size.chain / 10);),
    ZQXML_SHAPE(
        "a menu of many menus", kMenus, WriteMenu, const size_t width = std::min(size.top, kWide);
        auto* const items = Items<ZQCharMenuItem>(width, size,
                                                  [&](size_t n) {
                                                    // The long chain is recognized by its length. At a
                                                    // chain of 1,000,000, 99 menus get 40 levels and the
                                                    // last gets 100,000. At kWritable short and long are
                                                    // both 20, so all three menus get 2.
                                                    const size_t levels = n == size.chain ? n / 10 : n;
                                                    return ZQCharMenuItem{
                                                        .itemType = ZQ_MENU_ITEM_CHILD_MENU,
                                                        .childMenu = OnHeap(ValuesBesideMenus(levels))};
                                                  });
        return ZQMenuStruct{.menuType = ZQ_MENU_CHARACTER, .characterMenu = {static_cast<uint32_t>(width), items}};),
    ZQXML_SHAPE("a query menu below items", kMenus, WriteInnermostQualifications,
                return ValuesBesideMenus(
                    size.top, {.menuType = ZQ_MENU_QUERY, .queryMenu = {.qualifier = Negations(size.chain)}});),
    ZQXML_SHAPE(
        "many qualifications of a fifth kind of menu below items", kMenus, WriteInnermostQualifications,
        const size_t width = std::min(size.top, kWide);
        const ZQMenuKind5Struct fifth = {.qualifiers = {static_cast<uint32_t>(width),
                                                        Items<ZQQualifierStruct>(
                                                            width, size, [](size_t n) { return Negations(n); })}};
        return ValuesBesideMenus(size.top, {.menuType = ZQ_MENU_KIND_5, .kind5Menu = fifth});),
    ZQXML_SHAPE("object lists within object lists", kObjectLists, Describe, return ObjectLists(size.chain / 20);),
    ZQXML_SHAPE(
        "an object list of many object lists", kObjectLists, Describe, const size_t width = std::min(size.top, kWide);
        auto* const entries = Items<ZQObjectNameEntry>(width, size,
                                                       [&](size_t n) {
                                                         // The same distinction with 20: the first 99 lists
                                                         // get 40 levels and the last gets 50,000 when deep,
                                                         // and each of the three gets one level when small.
                                                         return ZQObjectNameEntry{
                                                             .objectType = ZQ_OBJECT_CONTAINER,
                                                             .children = ObjectLists(n == size.chain ? n / 20 : n)};
                                                       });
        return ZQObjectNameList{static_cast<uint32_t>(width), entries};),
    ZQXML_SHAPE(
        "many actions setting fields", kFilterActions, WriteFilterActions,
        const size_t width = std::min(size.top, kWide);
        auto* const actions =
            Items<ZQFilterActionStruct>(width, size,
                                        [](size_t n) {
                                          // The assignment is a block of its own, so the chain of
                                          // calls starts below two lists, that of the actions and
                                          // that of the assignments.
                                          auto* const assignment = OnHeap(ZQFieldAssignStruct{8, Calls(n, One())});
                                          return ZQFilterActionStruct{.action = ZQ_FILTER_ACTION_SET_FIELDS,
                                                                      .setFields = {{1, assignment}}};
                                        });
        return ZQFilterActionList{static_cast<uint32_t>(width), actions};),
    ZQXML_SHAPE("many actions pushing fields", kFilterActions, WriteFilterActions,
                const size_t width = std::min(size.top, kWide);
                auto* const actions =
                    Items<ZQFilterActionStruct>(width, size,
                                                [](size_t n) {
                                                  // Here the chain hangs in the qualification of the
                                                  // target, while the value pushed is a plain one.
                                                  auto* const push = OnHeap(ZQPushFieldStruct{
                                                      .target = {.qualification = Negations(n)}, .value = One()});
                                                  std::strcpy(push->target.formName, "P");
                                                  return ZQFilterActionStruct{.action = ZQ_FILTER_ACTION_PUSH_FIELDS,
                                                                              .pushFields = {{1, push}}};
                                                });
                return ZQFilterActionList{static_cast<uint32_t>(width), actions};),
    ZQXML_SHAPE(
        "many windows opened", kLinkActions, WriteLinkActions, const size_t width = std::min(size.top, kWide);
        auto* const actions = Items<
            ZQActLinkActionStruct>(width, size,
                                   [](size_t n) {
                                     // Two chains of n levels in one action: sums below two
                                     // service calls in the input, and negations in the
                                     // qualification. The last window therefore has two long ones,
                                     // and whoever has dealt with the first must still find the
                                     // second.
                                     auto* const input = OnHeap(ZQFieldAssignStruct{8, ServiceCalls(2, SourceSums(n))});
                                     return ZQActLinkActionStruct{
                                         .action = ZQ_LINK_ACTION_OPEN_WINDOW,
                                         .openWindow = {.inputFields = {1, input}, .qualification = Negations(n)}};
                                   });
        return ZQActLinkActionList{static_cast<uint32_t>(width), actions};),
    ZQXML_SHAPE("many table and selection fields", kFields, WriteFields, const size_t width = std::min(size.top, kWide);
                uint32_t id = 536870912; auto* const fields =
                                             Items<ZQFieldStruct>(width, size,
                                                                  [&](size_t n) {
                                                                    // id is captured by reference, so the fields get the
                                                                    // numbers after the initial one in turn, the first
                                                                    // of them odd. Odd ones become selection fields and
                                                                    // even ones table fields. The long chain of the deep
                                                                    // size falls to the hundredth field, a table, and
                                                                    // that of the small size to the third, a selection.
                                                                    if (++id % 2 == 0) {
                                                                      return ZQFieldStruct{
                                                                          .fieldId = id,
                                                                          .dataType = ZQ_DATA_TYPE_TABLE,
                                                                          .limits = {
                                                                              .dataType = ZQ_DATA_TYPE_TABLE,
                                                                              .tableLimits = {.dataQualification =
                                                                                                  Negations(n)}}};
                                                                    }
                                                                    return ZQFieldStruct{
                                                                        .fieldId = id,
                                                                        .dataType = ZQ_DATA_TYPE_ENUM,
                                                                        .limits = {.dataType = ZQ_DATA_TYPE_ENUM,
                                                                                   .enumLimits = {
                                                                                       .listStyle = ZQ_ENUM_STYLE_QUERY,
                                                                                       .queryList = {Negations(n)}}}};
                                                                  });
                return ZQFieldList{static_cast<uint32_t>(width), fields};),
};

#undef ZQXML_SHAPE

// Building, the copy that fails, the full copy and the frees all run on the small stack. The
// builders therefore have to loop along the chain as well: one that recursed along it would
// overflow before anything was tested.
TEST(AnyShape, IsFreedOnASmallStackWithoutMemoryAndCopied) {
  RunOnStackOf(kStackSize, [] {
    for (const Shape& shape : kShapes) {
      SCOPED_TRACE(shape.name);
      shape.check(kDeep, true);
    }
  });
}

// With deep false, Check leaves out the copy that fails and compares the texts instead. The frees
// without memory are repeated at this size, on the stack the test already has.
TEST(AnyShape, CopyWritesWhatItsOriginalWrites) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    shape.check(kWritable, false);
  }
}

}  // namespace
}  // namespace zqxml::test
