#include "writer/common/assignment.h"

#include "writer/common/optional_parts.h"
#include "writer/common/qualification.h"
#include "writer/common/value.h"

namespace zqxml {
namespace {

void AddMatchOptions(Element parent, uint32_t noMatch, uint32_t multipleMatch) {
  AddKeywordUnlessZero(parent, Token::noMatchOption, EnumCategory::NoMatchOption, noMatch);
  AddKeywordUnlessZero(parent, Token::multipleMatchOption, EnumCategory::MultipleMatchOption, multipleMatch);
}

void AddSourcesIfAny(Element parent, Token listName, Token itemName, std::span<const ZQAssignStruct> sources) {
  if (sources.empty()) return;
  const Element list = parent.Add(listName);
  for (const ZQAssignStruct& source : sources) WriteAssignElement(list.Add(itemName), source);
}

// Readers refuse this element without an operator, unlike the arithmetic of a qualification.
void WriteAssignArithmetic(Element parent, const ZQAssignArithStruct& arithmetic) {
  if (arithmetic.operation == 0) throw ZQXMLException(Message::BadKeyword);
  WriteArithmetic(parent, arithmetic, WriteAssignElement);
}

void WriteFunctionAssign(Element parent, const ZQAssignFunctionStruct& function) {
  AddKeywordUnlessZero(parent, Token::functionType, EnumCategory::Function, function.functionCode);
  AddSourcesIfAny(parent, Token::functionParameterList, Token::functionParameter, Items(function));
}

void WriteSQLAssign(Element parent, const ZQAssignSQLStruct& sql) {
  parent.AddText(Token::serverName, sql.serverName);
  parent.AddText(Token::sqlCommand, sql.sqlCommand);
  parent.AddSigned(Token::valueIndex, sql.valueIndex);
  AddMatchOptions(parent, sql.noMatchOption, sql.multipleMatchOption);
}

void WriteFilterApiAssign(Element parent, const ZQAssignFilterAPIStruct& call) {
  parent.AddText(Token::serviceName, call.serviceName);
  AddSourcesIfAny(parent, Token::inputValueList, Token::inputValue, Items(call));
  parent.AddSigned(Token::valueIndex, call.valueIndex);
}

void WriteFieldAssign(Element parent, const ZQFieldAssignStruct& field) {
  parent.AddSigned(Token::fieldID, field.fieldId);
  WriteAssignElement(parent.Add(Token::fieldValue), field.assignment);
}

// The element stays empty when the source lacks its record.
template <class Record>
void AddSource(Element parent, Token name, const Record* record, void (&write)(Element, const Record&)) {
  const Element source = parent.Add(name);
  if (record != nullptr) write(source, *record);
}

}  // namespace

void WriteAssignElement(Element parent, const ZQAssignStruct& source) {
  switch (source.assignType) {
    case ZQ_ASSIGN_VALUE:
      WriteValueElement(parent.Add(Token::value), source.value);
      break;
    case ZQ_ASSIGN_FIELD:
      AddSource(parent, Token::field, source.field, WriteAssignField);
      break;
    case ZQ_ASSIGN_PROCESS:
      parent.Add(Token::process).AddText(Token::command, source.command);
      break;
    case ZQ_ASSIGN_ARITHMETIC:
      WriteAssignArithmetic(parent.Add(Token::arithmetic), RequireRecord(source.arithmetic));
      break;
    case ZQ_ASSIGN_FUNCTION:
      AddSource(parent, Token::function, source.function, WriteFunctionAssign);
      break;
    case ZQ_ASSIGN_DDE:
      AddSource(parent, Token::dde, source.dde, WriteDDEAssign);
      break;
    case ZQ_ASSIGN_SQL:
      AddSource(parent, Token::sql, source.sql, WriteSQLAssign);
      break;
    case ZQ_ASSIGN_FILTER_API:
      AddSource(parent, Token::filterAPI, source.filterAPI, WriteFilterApiAssign);
      break;
    default:
      break;
  }
}

void WriteAssignField(Element parent, const ZQAssignFieldStruct& field) {
  parent.AddText(Token::serverName, field.serverName);
  parent.AddText(Token::formName, field.formName);
  AddQualificationIfAny(parent, Token::qualification, &field.qualification);
  if (field.tag == ZQ_OPERAND_FIELD_ID) {
    parent.AddSigned(Token::fieldID, field.fieldId);
  } else if (field.tag == ZQ_OPERAND_STATUS_HISTORY) {
    WriteStatusHistoryValue(parent.Add(Token::statusHistoryValue), field.statusHistoryValue);
  } else if (field.tag == ZQ_OPERAND_CURRENCY_PART) {
    WriteCurrencyPart(parent.Add(Token::currencyPart), RequireRecord(field.currencyPart));
  }
  AddMatchOptions(parent, field.noMatchOption, field.multipleMatchOption);
}

void WriteDDEAssign(Element parent, const ZQDDEStruct& dde) {
  AddIfGiven(parent, Token::serviceName, dde.serviceName);
  AddIfGiven(parent, Token::topic, dde.topic);
  AddIfGiven(parent, Token::item, dde.item);
  AddKeywordUnlessZero(parent, Token::action, EnumCategory::DdeAction, dde.action);
  AddIfGiven(parent, Token::pathToProgram, dde.pathToProgram);
  AddIfGiven(parent, Token::command, dde.command);
}

void WriteFieldAssignList(Element parent, Token itemName, const ZQFieldAssignList& list) {
  for (const ZQFieldAssignStruct& field : Items(list)) WriteFieldAssign(parent.Add(itemName), field);
}

}  // namespace zqxml
