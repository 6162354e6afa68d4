/*
 * Turns the source of an assigned value into elements. AddSource adds the holder, WriteSource
 * chooses the element by assignType, and AddStructure adds that element and hands its record to a
 * writer. The writers of arithmetic, functions and filter API calls come back to AddSource for
 * their inputs, so the recursion is as deep as the data. The ReaderDepth handed down by value is
 * what ends it, with an exception at the limit.
 */
#include "writer/common/assignment.h"

#include <type_traits>

#include "writer/common/optional_parts.h"
#include "writer/common/qualification.h"
#include "writer/common/value.h"

namespace zqxml {
namespace {

// Each option is left out on its own when it is 0. Query values inside conditions take their
// multipleMatchOption words from another category, QueryMatchOption, so this pair does not serve
// them.
void AddMatchOptions(Element parent, uint32_t noMatch, uint32_t multipleMatch) {
  AddKeywordUnlessZero(parent, Token::noMatchOption, EnumCategory::NoMatchOption, noMatch);
  AddKeywordUnlessZero(parent, Token::multipleMatchOption, EnumCategory::MultipleMatchOption, multipleMatch);
}

// The list element is not counted as a level: items are entered from the depth around the list.
// With 6 handlers open in a function, each functionParameter is at 7.
void AddSourcesIfAny(Element parent, ReaderDepth depth, Token listName, Token itemName,
                     std::span<const ZQAssignStruct> sources) {
  if (sources.empty()) return;
  const Element list = parent.Add(listName);
  for (const ZQAssignStruct& source : sources) AddSource(list, itemName, depth, source);
}

// Readers refuse this element without an operator, unlike the arithmetic of a qualification.
void WriteAssignArithmetic(Element parent, ReaderDepth depth, const ZQAssignArithStruct& arithmetic) {
  // Must come first, because AddKeywordUnlessZero would drop a zero operator without a word.
  if (arithmetic.operation == 0) throw ZQXMLException(Message::BadKeyword);
  AddKeywordUnlessZero(parent, Token::operation, EnumCategory::ArithmeticOperator, arithmetic.operation);
  // A negation has one operand, kept in the right one; the left is not even read.
  if (arithmetic.operation != ZQ_ARITH_NEGATE) AddSource(parent, Token::left, depth, arithmetic.left);
  AddSource(parent, Token::right, depth, arithmetic.right);
}

void WriteFunctionAssign(Element parent, ReaderDepth depth, const ZQAssignFunctionStruct& function) {
  AddKeywordUnlessZero(parent, Token::functionType, EnumCategory::Function, function.functionCode);
  AddSourcesIfAny(parent, depth, Token::functionParameterList, Token::functionParameter, Items(function));
}

// Holds no nested sources, so it takes no depth. The value index is written even when it is 0,
// unlike the two match options.
void WriteSQLAssign(Element parent, const ZQAssignSQLStruct& sql) {
  parent.AddText(Token::serverName, sql.serverName);
  parent.AddText(Token::sqlCommand, sql.sqlCommand);
  parent.AddSigned(Token::valueIndex, sql.valueIndex);
  AddMatchOptions(parent, sql.noMatchOption, sql.multipleMatchOption);
}

void WriteFilterApiAssign(Element parent, ReaderDepth depth, const ZQAssignFilterAPIStruct& call) {
  parent.AddText(Token::serviceName, call.serviceName);
  AddSourcesIfAny(parent, depth, Token::inputValueList, Token::inputValue, Items(call));
  parent.AddSigned(Token::valueIndex, call.valueIndex);
}

// The tag decides which one of the three members is read and written between the qualification and
// the match options. A tag that is none of these adds no element and does not throw, while a
// currency part without its record throws Message::BadKeyword.
void WriteAssignField(Element parent, ReaderDepth depth, const ZQAssignFieldStruct& field) {
  parent.AddText(Token::serverName, field.serverName);
  parent.AddText(Token::formName, field.formName);
  AddQualificationIfAny(parent, Token::qualification, depth, &field.qualification);
  if (field.tag == ZQ_OPERAND_FIELD_ID) {
    parent.AddSigned(Token::fieldID, field.fieldId);
  } else if (field.tag == ZQ_OPERAND_STATUS_HISTORY) {
    WriteStatusHistoryValue(parent.Add(Token::statusHistoryValue), field.statusHistoryValue);
  } else if (field.tag == ZQ_OPERAND_CURRENCY_PART) {
    WriteCurrencyPart(parent.Add(Token::currencyPart), RequireRecord(field.currencyPart));
  }
  AddMatchOptions(parent, field.noMatchOption, field.multipleMatchOption);
}

// A structure of its own for the reader; its element stays empty when the source lacks its record.
template <class Record, class Write>
void AddStructure(Element parent, Token name, ReaderDepth depth, const Record* record, Write& write) {
  const Element element = parent.Add(name);
  // Counted before the check for null, so that even an empty element is refused where the reader
  // could not enter it.
  const ReaderDepth inside = depth.EnterStructure(name);
  if (record == nullptr) return;
  // Writers that can nest further take the depth as well; those of SQL and DDE do not. The choice
  // has to be made at compile time, since the other call would not compile.
  if constexpr (std::is_invocable_v<Write&, Element, ReaderDepth, const Record&>) {
    write(element, inside, *record);
  } else {
    write(element, *record);
  }
}

void WriteSource(Element parent, ReaderDepth depth, const ZQAssignStruct& source) {
  switch (source.assignType) {
    case ZQ_ASSIGN_VALUE:
      // Called only for its exception. A value has no sources inside, so the new depth is not
      // needed.
      depth.EnterStructure(Token::value);
      WriteValueElement(parent.Add(Token::value), source.value);
      break;
    case ZQ_ASSIGN_FIELD:
      AddStructure(parent, Token::field, depth, source.field, WriteAssignField);
      break;
    case ZQ_ASSIGN_PROCESS:
      parent.Add(Token::process).AddText(Token::command, source.command);
      break;
    case ZQ_ASSIGN_ARITHMETIC:
      // Unlike the other records, a missing one throws here, before AddStructure could leave an
      // element without an operator.
      AddStructure(parent, Token::arithmetic, depth, &RequireRecord(source.arithmetic), WriteAssignArithmetic);
      break;
    case ZQ_ASSIGN_FUNCTION:
      AddStructure(parent, Token::function, depth, source.function, WriteFunctionAssign);
      break;
    case ZQ_ASSIGN_DDE:
      AddStructure(parent, Token::dde, depth, source.dde, WriteDDEAssign);
      break;
    case ZQ_ASSIGN_SQL:
      AddStructure(parent, Token::sql, depth, source.sql, WriteSQLAssign);
      break;
    case ZQ_ASSIGN_FILTER_API:
      AddStructure(parent, Token::filterAPI, depth, source.filterAPI, WriteFilterApiAssign);
      break;
    default:
      break;
  }
}

}  // namespace

// One turn of the recursion. From a depth of 4, the holder is at 5, a function in it at 6, its
// parameter at 7 and a value in that at 8, so each nested function costs two levels.
void AddSource(Element parent, Token holder, ReaderDepth depth, const ZQAssignStruct& source) {
  const Element element = parent.Add(holder);
  WriteSource(element, depth.Enter(holder), source);
}

void AddAssignField(Element parent, Token holder, ReaderDepth depth, const ZQAssignFieldStruct& field) {
  const Element element = parent.Add(holder);
  WriteAssignField(element, depth.EnterStructure(holder), field);
}

// Each text is left out only when it is null, so an empty one still gets its element. No depth is
// needed, as nothing in the record nests.
void WriteDDEAssign(Element parent, const ZQDDEStruct& dde) {
  AddIfGiven(parent, Token::serviceName, dde.serviceName);
  AddIfGiven(parent, Token::topic, dde.topic);
  AddIfGiven(parent, Token::item, dde.item);
  AddKeywordUnlessZero(parent, Token::action, EnumCategory::DdeAction, dde.action);
  AddIfGiven(parent, Token::pathToProgram, dde.pathToProgram);
  AddIfGiven(parent, Token::command, dde.command);
}

// The list element is written even when there are no items, unlike the lists inside functions.
// From a depth of 4, the list is at 5, an item at 6 and its fieldValue at 7.
void AddFieldAssignList(Element parent, Token listName, Token itemName, ReaderDepth depth,
                        const ZQFieldAssignList& list) {
  const Element element = parent.Add(listName);
  const ReaderDepth inList = depth.EnterStructure(listName);
  for (const ZQFieldAssignStruct& field : Items(list)) {
    const Element item = element.Add(itemName);
    const ReaderDepth inItem = inList.EnterStructure(itemName);
    item.AddSigned(Token::fieldID, field.fieldId);
    AddSource(item, Token::fieldValue, inItem, field.assignment);
  }
}

}  // namespace zqxml
