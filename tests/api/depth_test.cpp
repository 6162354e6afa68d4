// A caller's structures a million levels deep, on a thread with a small stack: copies and frees go all the way, and
// every writer refuses them whole, since no reader would read them back.
#include <string>

#include <gtest/gtest.h>

#include "structs/deep_shapes.h"
#include "structs/heap.h"
#include "support/definitions.h"
#include "support/documents.h"
#include "support/failures.h"
#include "support/small_stack.h"
#include "support/status.h"
#include "zqxml/zqxml.h"

namespace zqxml::test {
namespace {

constexpr size_t kLevels = 1'000'000;
// 256 KiB shared among a million levels is about a quarter of a byte for each, so code that
// recurses once per level cannot finish.
constexpr size_t kStackSize = 256 << 10;

// The count includes the innermost field: Negations(3) is not (not field 7). The loop wraps the
// tree so far in a new root, which is the one node that is not on the heap.
ZQQualifierStruct Negations(size_t levels) {
  ZQQualifierStruct node = {.operation = ZQ_QUALIFIER_FIELD, .fieldId = 7};
  for (size_t level = 1; level < levels; ++level) node = {.operation = ZQ_QUALIFIER_NOT, .operand = OnHeap(node)};
  return node;
}

// The comparison "field 7 = value" as a leaf. It owns its relOp on the heap, so
// FreeZQQualifierStruct can release it with the rest of a tree.
ZQQualifierStruct IsValue(size_t value) {
  const ZQValueStruct number = {.dataType = ZQ_DATA_TYPE_INTEGER, .integerValue = static_cast<int32_t>(value)};
  const ZQRelOpStruct comparison = {
      ZQ_REL_EQUAL, {.tag = ZQ_OPERAND_FIELD_ID, .fieldId = 7}, {.tag = ZQ_OPERAND_VALUE, .value = number}};
  return {.operation = ZQ_QUALIFIER_REL_OP, .relOp = OnHeap(comparison)};
}

// Field 7 is 1, or 2, or ...: a list of values as callers ask for one.
ZQQualifierStruct Alternatives(size_t comparisons) {
  // The chain leans to the left: Alternatives(3) is ((1 or 2) or 3). Its leftmost path has as many
  // levels as there are comparisons, which lets LevelsApart expect the same number as for
  // Negations.
  ZQQualifierStruct node = IsValue(1);
  for (size_t value = 2; value <= comparisons; ++value) {
    ZQQualifierStruct either = {.operation = ZQ_QUALIFIER_OR};
    // The old root moves to the heap before node is overwritten; it keeps its own pointers, so
    // nothing below it is copied.
    either.left = OnHeap(node);
    either.right = OnHeap(IsValue(value));
    node = either;
  }
  return node;
}

// The levels down the first branch of each node, and whether they are all apart from those of the other tree.
size_t LevelsApart(const ZQQualifierStruct& tree, const ZQQualifierStruct& other) {
  size_t levels = 1;
  // Both trees are walked in step. A differing operation ends the loop and gives 0, the same
  // answer as for shared memory.
  for (const ZQQualifierStruct *node = &tree, *twin = &other; node->operation == twin->operation; ++levels) {
    // A comparison ends the path, and its relOp must be a different object too, or the copy would
    // still share its last level.
    if (node->operation == ZQ_QUALIFIER_REL_OP) return node->relOp != twin->relOp ? levels : 0;
    // A field is a leaf without memory of its own, so there is no pointer left to compare. For
    // Negations(3) the count here is 3.
    if (node->operation != ZQ_QUALIFIER_NOT && node->operation != ZQ_QUALIFIER_OR) return levels;
    const bool negation = node->operation == ZQ_QUALIFIER_NOT;
    node = negation ? node->operand : node->left;
    twin = negation ? twin->operand : twin->left;
    // One shared node means that the copy is shallow from there on.
    if (node == twin) return 0;
  }
  return 0;
}

// A function that takes a condition, brought to one signature, with the part of its refusal that
// names its depth limit. The limits differ: 2000 levels for the list calls and 128 for the
// definitions.
struct ConditionWriter {
  const char* name;
  uint32_t (*write)(ZQXMLOutputDoc* out, const ZQQualifierStruct* qualifier, ZQStatusList* status);
  const char* refusal;
};

// kPlaces takes the filter and the menu from here by the indexes 2 and 3, so the order of the
// entries matters.
const ConditionWriter kConditionWriters[] = {
    {"PushGetListEntryToXML",
     [](ZQXMLOutputDoc* out, const ZQQualifierStruct* qualifier, ZQStatusList* status) {
       return PushGetListEntryToXML(out, 0, "F", qualifier, nullptr, nullptr, 0, 0, nullptr, 0, nullptr, nullptr,
                                    status);
     },
     "more than 2000 levels deep"},
    {"PushGetListEntryWithFieldsToXML",
     [](ZQXMLOutputDoc* out, const ZQQualifierStruct* qualifier, ZQStatusList* status) {
       return PushGetListEntryWithFieldsToXML(out, 0, "F", qualifier, nullptr, nullptr, 0, 0, nullptr, 0, nullptr,
                                              nullptr, status);
     },
     "more than 2000 levels deep"},
    {"SetFilterToXML",
     [](ZQXMLOutputDoc* out, const ZQQualifierStruct* qualifier, ZQStatusList* status) {
       return SetFilterToXML(out, 0, "F", nullptr, nullptr, nullptr, nullptr, nullptr, qualifier, nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, status);
     },
     "more than 128 levels deep"},
    {"SetMenuToXML",
     [](ZQXMLOutputDoc* out, const ZQQualifierStruct* qualifier, ZQStatusList* status) {
       // The root is copied by value and its children stay shared with the caller's tree, so the
       // menu must not be freed.
       const ZQMenuStruct menu = {.menuType = ZQ_MENU_QUERY, .queryMenu = {.qualifier = *qualifier}};
       return SetMenuToXML(out, 0, "M", nullptr, &menu, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           status);
     },
     "more than 128 levels deep"},
};

// Checks the return code, the message number, the text that names the limit, and that no part of
// the document reached the output.
void ExpectRefused(uint32_t result, const MemoryOutput& out, Status& status, const char* refusal) {
  EXPECT_EQ(result, 2U);
  EXPECT_EQ(status.Number(), ZQ_MSG_ELEMENT_NOT_ALLOWED);
  EXPECT_NE(status.AppendedText().find(refusal), std::string::npos) << status.Describe();
  EXPECT_FALSE(out.WasDelivered());
}

TEST(AnyDepth, QualificationsAreCopiedFreedAndRefusedWhole) {
  RunOnStackOf(kStackSize, [] {
    // The two shapes differ in how they nest: through the single operand of a negation, and
    // through the left branch of an alternative.
    for (ZQQualifierStruct (*const build)(size_t) : {Negations, Alternatives}) {
      ZQQualifierStruct source = build(kLevels);
      for (const ConditionWriter& writer : kConditionWriters) {
        SCOPED_TRACE(writer.name);
        // Output and status are new for each writer, so that a refusal cannot be mistaken for that
        // of the writer before.
        MemoryOutput out;
        Status status;
        ExpectRefused(writer.write(out, &source, status), out, status, writer.refusal);
      }
      ZQQualifierStruct copy;
      ASSERT_EQ(CopyZQQualifierStruct(&copy, &source), 0);
      EXPECT_EQ(LevelsApart(copy, source), kLevels);
      // Freeing both trees also tests the copy: a node that they shared would be released twice.
      FreeZQQualifierStruct(&copy, 0);
      FreeZQQualifierStruct(&source, 0);
      // The root belongs to the caller and outlives the call, so freeing has to reset it.
      EXPECT_EQ(source.operation, ZQ_QUALIFIER_NONE);
    }
  });
}

// 1 + 1 + ... as an operand, and as the source of a value.
ZQArithOpStruct Sums(size_t levels) {
  // Sums(1) is 1 + 1, and each further level puts the sum so far on the left of a new one. The
  // values own no memory, so one can be used again and again.
  const ZQValueStruct one = {.dataType = ZQ_DATA_TYPE_INTEGER, .integerValue = 1};
  ZQArithOpStruct sum = {
      ZQ_ARITH_ADD, {.tag = ZQ_OPERAND_VALUE, .value = one}, {.tag = ZQ_OPERAND_VALUE, .value = one}};
  for (size_t level = 1; level < levels; ++level) {
    sum = {ZQ_ARITH_ADD,
           {.tag = ZQ_OPERAND_ARITHMETIC, .arithmeticOperation = OnHeap(sum)},
           {.tag = ZQ_OPERAND_VALUE, .value = one}};
  }
  return sum;
}

// The same shape for the source of an assignment, except that the count excludes the innermost
// value: SourceSums(0) is a plain value, and SourceSums(2) is two sums around it.
ZQAssignStruct SourceSums(size_t levels) {
  const ZQAssignStruct one = {.assignType = ZQ_ASSIGN_VALUE, .value = {.dataType = ZQ_DATA_TYPE_INTEGER}};
  ZQAssignStruct sum = one;
  for (size_t level = 0; level < levels; ++level) {
    sum = {.assignType = ZQ_ASSIGN_ARITHMETIC, .arithmetic = OnHeap(ZQAssignArithStruct{ZQ_ARITH_ADD, sum, one})};
  }
  return sum;
}

TEST(AnyDepth, ArithmeticIsCopiedFreedAndRefusedWhole) {
  RunOnStackOf(kStackSize, [] {
    ZQArithOpStruct sums = Sums(kLevels);
    ZQArithOpStruct copy;
    ASSERT_EQ(CopyZQArithOpStruct(&copy, &sums), 0);
    // Compares the topmost pointers alone; freeing the copy and then the original covers the
    // levels below.
    EXPECT_NE(copy.left.arithmeticOperation, sums.left.arithmeticOperation);
    FreeZQArithOpStruct(&copy, 0);

    // The comparison and the condition live on the stack and borrow sums, so neither may be passed
    // to a free function. Only sums is freed, after the last writer has used it.
    const ZQRelOpStruct comparison = {ZQ_REL_LESS, {.tag = ZQ_OPERAND_ARITHMETIC, .arithmeticOperation = &sums}};
    const ZQQualifierStruct condition = {.operation = ZQ_QUALIFIER_REL_OP,
                                         .relOp = const_cast<ZQRelOpStruct*>(&comparison)};
    for (const ConditionWriter& writer : kConditionWriters) {
      SCOPED_TRACE(writer.name);
      MemoryOutput out;
      Status status;
      ExpectRefused(writer.write(out, &condition, status), out, status, writer.refusal);
    }
    FreeZQArithOpStruct(&sums, 0);

    // Here the assignment owns the sums, while the action and its list merely point to it. Freeing
    // the assignment at the end releases everything.
    ZQFieldAssignStruct assignment = {8, SourceSums(kLevels)};
    ZQFilterActionStruct action = {.action = ZQ_FILTER_ACTION_SET_FIELDS, .setFields = {{1, &assignment}}};
    ZQFilterActionList actions = {1, &action};
    MemoryOutput out;
    Status status;
    ExpectRefused(
        SetFilterToXML(out, 0, "F", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &actions, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, status),
        out, status, "more than 128 levels deep");
    // The copy starts uninitialised, because the copy function has to fill it in completely.
    ZQFieldAssignStruct copied;
    ASSERT_EQ(CopyZQFieldAssignStruct(&copied, &assignment), 0);
    FreeZQFieldAssignStruct(&copied, 0);
    FreeZQFieldAssignStruct(&assignment, 0);
  });
}

// Passes null for everything but the menu, so a refusal can come only from the menu's own content.
uint32_t WriteMenu(ZQXMLOutputDoc* out, const ZQMenuStruct& menu, ZQStatusList* status) {
  return SetMenuToXML(out, 1, "M", nullptr, &menu, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      status);
}

TEST(AnyDepth, MenusAreCopiedFreedAndRefusedWhole) {
  constexpr size_t kMenuLevels = 100'000;  // An item takes a quarter of a kilobyte.
  RunOnStackOf(kStackSize, [] {
    // The menu is built, written, copied and freed on the small stack, so none of the four steps
    // may recurse once per level.
    ZQMenuStruct menu = NestedItems(kMenuLevels);
    MemoryOutput out;
    Status status;
    ExpectRefused(WriteMenu(out, menu, status), out, status, "more than 128 levels deep");
    ZQMenuStruct copy;
    ASSERT_EQ(CopyZQMenuStruct(&copy, &menu), 0);
    FreeZQMenuStruct(&copy, 0);
    FreeZQMenuStruct(&menu, 0);
  });
}

// f(f(... f(1, 1) ..., 1), 1): each call has a list of two sources.
ZQAssignStruct NestedCalls(size_t levels) {
  const ZQAssignStruct one = {.assignType = ZQ_ASSIGN_VALUE, .value = {.dataType = ZQ_DATA_TYPE_INTEGER}};
  // Zero levels is a plain value. Each further level needs two allocations, the parameter array
  // and the function, so a free function has to follow a list as well as a pointer.
  ZQAssignStruct call = one;
  for (size_t level = 0; level < levels; ++level) {
    auto* const parameters = NewZeroedArray<ZQAssignStruct>(2);
    // A copy by value hands the inner call's memory over to the array; call is overwritten below
    // and no longer refers to it directly.
    parameters[0] = call;
    parameters[1] = one;
    call = {.assignType = ZQ_ASSIGN_FUNCTION,
            .function = OnHeap(ZQAssignFunctionStruct{ZQ_FUNCTION_UPPER, {2, parameters}})};
  }
  return call;
}

// Frees the structure while the failure lasts, and says whether freeing left its owned members zero.
template <class T>
bool FreedDuring(FailingAllocation& failure, void (*free)(T*, uint8_t), T structure, bool (*leftZero)(const T&)) {
  // The structure arrives as a finished argument, so its own allocations took place before the
  // failure began. Its root is a local copy, which leftZero can examine after the heap nodes are
  // gone.
  failure.During([&] { free(&structure, 0); });
  return leftZero(structure);
}

// These look at the root alone, since the nodes below it no longer exist when they are called.
bool NoNode(const ZQQualifierStruct& node) { return node.operation == ZQ_QUALIFIER_NONE && node.left == nullptr; }
bool NoOperands(const ZQArithOpStruct& sum) { return sum.left.tag == 0 && sum.right.tag == 0; }
bool NoSource(const ZQAssignStruct& source) { return source.assignType == 0 && source.arithmetic == nullptr; }
bool NoItems(const ZQMenuStruct& menu) { return menu.menuType == ZQ_MENU_NONE && menu.characterMenu.count == 0; }

// Hides the structure's type behind a function without template parameters, so that one table and
// one loop serve all the types.
struct DeepStructure {
  const char* name;
  bool (*freedDuring)(FailingAllocation& failure);
};

// A million levels, or a hundred thousand of menus, whose items are large.
const DeepStructure kDeepStructures[] = {
    {"negations",
     [](FailingAllocation& f) { return FreedDuring(f, FreeZQQualifierStruct, Negations(kLevels), NoNode); }},
    {"alternatives",
     [](FailingAllocation& f) { return FreedDuring(f, FreeZQQualifierStruct, Alternatives(kLevels), NoNode); }},
    {"sums", [](FailingAllocation& f) { return FreedDuring(f, FreeZQArithOpStruct, Sums(kLevels), NoOperands); }},
    {"sums as a source",
     [](FailingAllocation& f) { return FreedDuring(f, FreeZQAssignStruct, SourceSums(kLevels), NoSource); }},
    {"calls of two sources",
     [](FailingAllocation& f) { return FreedDuring(f, FreeZQAssignStruct, NestedCalls(kLevels), NoSource); }},
    {"menus", [](FailingAllocation& f) { return FreedDuring(f, FreeZQMenuStruct, NestedItems(100'000), NoItems); }},
    {"values beside menus",
     [](FailingAllocation& f) { return FreedDuring(f, FreeZQMenuStruct, ValuesBesideMenus(100'000), NoItems); }},
};

TEST(AnyDepth, StructuresAreFreedWithoutMemoryOnASmallStack) {
  RunOnStackOf(kStackSize, [] {
    for (const DeepStructure& deep : kDeepStructures) {
      SCOPED_TRACE(deep.name);
      FailingAllocation everyAllocation(0, true);
      EXPECT_TRUE(deep.freedDuring(everyAllocation));
      // Freeing must not even ask for memory. Surviving a refused request would not be enough,
      // since the test is that there was none.
      EXPECT_FALSE(everyAllocation.Happened());
    }
  });
}

// Where the writers put a condition, they go exactly as deep as the reader of their document: what they write at their
// limit reads back, and the same with one level more would be refused.

constexpr uint32_t kField = 4242;
// Spells kField the way the writers do, so the two must change together. The unusual number lets
// the tests find the innermost node in a whole document.
const std::string kInnermost = "<fieldID>4242</fieldID>";

using WriteCondition = uint32_t (*)(ZQXMLOutputDoc* out, const ZQQualifierStruct* qualifier, ZQStatusList* status);

// One position in a document where a condition may stand, with the writer that puts it there and
// the reader of that kind of document.
struct Place {
  const char* name;
  WriteCondition write;
  // The number of the reader's refusal, or 0 and what the library writes of what it read.
  uint32_t (*read)(const std::string& document, std::string& rewritten);
};

uint32_t ReadListCall(const std::string& document, std::string& rewritten) {
  uint32_t result = 0;
  // Reading, writing again and freeing all share the small stack, so the reader is held to the
  // same rule as the writers.
  RunOnStackOf(kStackSize, [&] {
    const ZQXMLInputDoc in = MemoryInput(document);
    char form[ZQ_NAME_SIZE];
    // Zeroed, because the free at the end also runs after a refusal, when the reader may have
    // filled in nothing.
    ZQQualifierStruct qualifier = {};
    Status status;
    if (PullGetListEntryFromXML(&in, form, &qualifier, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                status) != 0) {
      result = status.Number();
    } else {
      MemoryOutput out;
      // The result of this call is not checked here; a failed write shows in the callers, which
      // examine rewritten.
      PushGetListEntryToXML(out, 1, form, &qualifier, nullptr, nullptr, 0, 0, nullptr, 0, nullptr, nullptr, status);
      rewritten = out.Text();
    }
    FreeZQQualifierStruct(&qualifier, 0);
  });
  return result;
}

uint32_t ReadDefinition(const std::string& document, std::string& rewritten) {
  try {
    rewritten = ParsedDefinitions(MemoryInput(document)).Rewrite();
    return 0;
  } catch (const CallFailed& failure) {
    // The exception becomes a number, so that both readers report a refusal alike. The caller's
    // rewritten text then keeps its earlier content.
    return failure.number;
  }
}

// The caller fills one of the three parts and passes null for the others, so the condition under
// test is the only one in the form.
uint32_t InForm(ZQXMLOutputDoc* out, const ZQCompoundFormInfo* compound, const ZQArchiveInfo* archive,
                const ZQFieldList* fields, ZQStatusList* status) {
  return SetSchemaToXML(out, 1, "F", compound, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        archive, nullptr, nullptr, nullptr, nullptr, nullptr, fields, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr, status);
}

uint32_t InFilterAction(ZQXMLOutputDoc* out, const ZQFilterActionStruct& action, ZQStatusList* status) {
  // The list type wants a pointer to non-const, but the list reaches the writer as const; the cast
  // merely bridges the types.
  const ZQFilterActionList actions = {1, const_cast<ZQFilterActionStruct*>(&action)};
  return SetFilterToXML(out, 1, "F", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &actions, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, status);
}

uint32_t InLinkAction(ZQXMLOutputDoc* out, const ZQActLinkActionStruct& action, ZQStatusList* status) {
  const ZQActLinkActionList actions = {1, const_cast<ZQActLinkActionStruct*>(&action)};
  return SetActiveLinkToXML(out, 1, "A", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, &actions, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, status);
}

// A value taken from another form, under functions twenty deep.
template <class Write>
uint32_t InSource(const ZQQualifierStruct* qualifier, Write write) {
  // The limit that results from this nesting is written down nowhere, because the test finds it by
  // trial.
  constexpr size_t kFunctions = 20;
  ZQAssignFieldStruct field = {.qualification = *qualifier, .tag = ZQ_OPERAND_FIELD_ID};
  ZQAssignStruct sources[kFunctions + 1] = {{.assignType = ZQ_ASSIGN_FIELD, .field = &field}};
  ZQAssignFunctionStruct functions[kFunctions];
  // Each function points to the source before it: functions[0] to sources[0], the field, and
  // sources[20] is the outermost call. All of it lives in this frame, which is why the writer is
  // passed in as a callback instead of the list being returned.
  for (size_t level = 0; level < kFunctions; ++level) {
    functions[level] = {ZQ_FUNCTION_UPPER, {1, &sources[level]}};
    sources[level + 1] = {.assignType = ZQ_ASSIGN_FUNCTION, .function = &functions[level]};
  }
  ZQFieldAssignStruct assignment = {8, sources[kFunctions]};
  return write(ZQFieldAssignList{1, &assignment});
}

// The first entry is also used by index in the last test, so it has to remain the list call.
const Place kPlaces[] = {
    {"get list",
     [](ZQXMLOutputDoc* out, const ZQQualifierStruct* qualifier, ZQStatusList* status) {
       return PushGetListEntryToXML(out, 1, "F", qualifier, nullptr, nullptr, 0, 0, nullptr, 0, nullptr, nullptr,
                                    status);
     },
     ReadListCall},
    {"run-if", kConditionWriters[2].write, ReadDefinition},
    {"query menu", kConditionWriters[3].write, ReadDefinition},
    {"join",
     [](ZQXMLOutputDoc* out, const ZQQualifierStruct* qualifier, ZQStatusList* status) {
       // The condition is copied by value here and in the entries below. The children remain the
       // caller's, who frees them once after the write.
       ZQCompoundFormInfo join = {.formType = ZQ_FORM_TYPE_JOIN, .join = {"A", "B", *qualifier}};
       return InForm(out, &join, nullptr, nullptr, status);
     },
     ReadDefinition},
    {"archive",
     [](ZQXMLOutputDoc* out, const ZQQualifierStruct* qualifier, ZQStatusList* status) {
       const ZQArchiveInfo archive = {.archiveType = ZQ_ARCHIVE_TO_FORM, .queryQualification = *qualifier};
       return InForm(out, nullptr, &archive, nullptr, status);
     },
     ReadDefinition},
    {"table field of a form",
     [](ZQXMLOutputDoc* out, const ZQQualifierStruct* qualifier, ZQStatusList* status) {
       ZQFieldStruct table = {
           .dataType = ZQ_DATA_TYPE_TABLE,
           .limits = {.dataType = ZQ_DATA_TYPE_TABLE, .tableLimits = {.dataQualification = *qualifier}}};
       const ZQFieldList fields = {1, &table};
       return InForm(out, nullptr, nullptr, &fields, status);
     },
     ReadDefinition},
    {"open window",
     [](ZQXMLOutputDoc* out, const ZQQualifierStruct* qualifier, ZQStatusList* status) {
       const ZQActLinkActionStruct action = {.action = ZQ_LINK_ACTION_OPEN_WINDOW,
                                             .openWindow = {.qualification = *qualifier}};
       return InLinkAction(out, action, status);
     },
     ReadDefinition},
    {"target of a push",
     [](ZQXMLOutputDoc* out, const ZQQualifierStruct* qualifier, ZQStatusList* status) {
       ZQPushFieldStruct push = {.target = {.qualification = *qualifier}};
       const ZQFilterActionStruct action = {.action = ZQ_FILTER_ACTION_PUSH_FIELDS, .pushFields = {{1, &push}}};
       return InFilterAction(out, action, status);
     },
     ReadDefinition},
    {"set fields",
     [](ZQXMLOutputDoc* out, const ZQQualifierStruct* qualifier, ZQStatusList* status) {
       return InSource(qualifier, [&](const ZQFieldAssignList& list) {
         const ZQFilterActionStruct action = {.action = ZQ_FILTER_ACTION_SET_FIELDS, .setFields = {list}};
         return InFilterAction(out, action, status);
       });
     },
     ReadDefinition},
    {"inputs of a window",
     [](ZQXMLOutputDoc* out, const ZQQualifierStruct* qualifier, ZQStatusList* status) {
       return InSource(qualifier, [&](const ZQFieldAssignList& list) {
         const ZQActLinkActionStruct action = {.action = ZQ_LINK_ACTION_OPEN_WINDOW,
                                               .openWindow = {.inputFields = list}};
         return InLinkAction(out, action, status);
       });
     },
     ReadDefinition},
};

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  // The search goes on one character after a match, so it ends even though the match itself is not
  // skipped.
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A condition of that many levels, not within not, with the field innermost.
bool Writes(const Place& place, size_t levels, std::string& document) {
  // This many levels means levels - 1 negations around one field.
  ZQQualifierStruct condition = Negations(levels);
  ZQQualifierStruct* innermost = &condition;
  while (innermost->operation == ZQ_QUALIFIER_NOT) innermost = innermost->operand;
  // Replaces the 7 from Negations by the number that kInnermost looks for.
  innermost->fieldId = kField;
  MemoryOutput out;
  Status status;
  const bool written = place.write(out, &condition, status) == 0;
  if (!written) {
    // A failure for another reason must not pass as the depth limit, or the search in the test
    // would settle on a wrong number.
    EXPECT_EQ(status.Number(), ZQ_MSG_ELEMENT_NOT_ALLOWED);
  }
  // Overwritten after a refusal too, so the text is of use to the caller only when the result is
  // true.
  document = out.Text();
  FreeZQQualifierStruct(&condition, 0);
  return written;
}

TEST(AnyDepth, WritersGoAsDeepAsTheirReaderAndNoDeeper) {
  for (const Place& place : kPlaces) {
    SCOPED_TRACE(place.name);
    std::string deepest;
    size_t levels = 1;
    RunOnStackOf(kStackSize, [&] {
      size_t refused = 2;
      // Doubles the depth until a write is refused. From then on levels is known to be written and
      // refused is known to fail.
      for (; Writes(place, refused, deepest); refused *= 2) levels = refused;
      // Halves the gap between the two. With a limit of 100, doubling stops at 64 and 128, and the
      // trials 96, 112, 104, 100, 102 and 101 leave levels at 100 and refused at 101.
      while (refused - levels > 1) {
        const size_t middle = (levels + refused) / 2;
        (Writes(place, middle, deepest) ? levels : refused) = middle;
      }
      // The last trial may have been a refused one, so the deepest document is written once more.
      Writes(place, levels, deepest);
    });
    // Had the depth of 2 been refused already, levels would still be 1 and the checks below would
    // prove little.
    ASSERT_GT(levels, 2U);
    std::string rewritten;
    EXPECT_EQ(place.read(deepest, rewritten), 0U);
    // The innermost level is the field and not a negation, hence one less. The count shows that
    // the reader kept every level instead of dropping some.
    EXPECT_EQ(Count(rewritten, "<not>"), levels - 1);
    EXPECT_EQ(Count(rewritten, kInnermost), 1U);

    const size_t innermost = deepest.find(kInnermost);
    ASSERT_NE(innermost, std::string::npos);
    std::string deeper = deepest;
    // The writer refuses this depth, so the extra negation is put into the text by hand, directly
    // around the innermost field.
    deeper.replace(innermost, kInnermost.size(), "<not>" + kInnermost + "</not>");
    EXPECT_EQ(place.read(deeper, rewritten), ZQ_MSG_ELEMENT_NOT_ALLOWED) << levels;
  }
}

TEST(AnyDepth, MenusAreWrittenAsDeepAsTheReaderTakesThem) {
  // The last depth that is allowed and the first that is not.
  for (const size_t levels : {128U, 129U}) {
    ZQMenuStruct menu = NestedItems(levels);
    MemoryOutput out;
    Status status;
    const uint32_t result = WriteMenu(out, menu, status);
    if (levels == 128) {
      ASSERT_EQ(result, 0U) << status.Describe();
      std::string rewritten;
      EXPECT_EQ(ReadDefinition(out.Text(), rewritten), 0U);
      // Each level has one item, so the count proves that the whole menu came back.
      EXPECT_EQ(Count(rewritten, "<menuItem>"), levels);
    } else {
      ExpectRefused(result, out, status, "<menuItem> is nested more than 128 levels deep");
    }
    FreeZQMenuStruct(&menu, 0);
  }
}

// Each comparison of the chain has its operands one level below it.
TEST(AnyDepth, PushWritesTheLongestListOfValuesThatPullReads) {
  // With 1999 comparisons the deepest one stands at level 1999 and its operands at 2000, the last
  // level allowed. One comparison more puts the operands at 2001, which is why the refusal names
  // the operand and not the comparison.
  for (const size_t comparisons : {1999U, 2000U}) {
    ZQQualifierStruct alternatives = Alternatives(comparisons);
    MemoryOutput out;
    Status status;
    uint32_t result = 0;
    // Only the writing is moved to the small stack here; ReadListCall sets up its own.
    RunOnStackOf(kStackSize, [&] { result = kPlaces[0].write(out, &alternatives, status); });
    std::string rewritten;
    if (comparisons < 2000) {
      ASSERT_EQ(result, 0U) << status.Describe();
      EXPECT_EQ(ReadListCall(out.Text(), rewritten), 0U);
      // Compares whole texts, so a value that was lost, changed or moved in the chain would show
      // as well as a wrong depth.
      EXPECT_EQ(rewritten, out.Text());
    } else {
      ExpectRefused(result, out, status, "<left> is nested more than 2000 levels deep");
    }
    FreeZQQualifierStruct(&alternatives, 0);
  }
}

}  // namespace
}  // namespace zqxml::test
