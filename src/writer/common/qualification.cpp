/*
 * Turns a tree of conditions into elements. WriteQualification hands the root to a
 * ConditionWriter, whose loop takes one task at a time and lets the Fill for nodes or the one for
 * operands write it. The two feed each other: a comparison queues operands, and a query value
 * among them queues a node again. Each task carries its own depth, so the limit applies to each
 * branch by itself, and a part that is too deep is refused when it is queued, before it is read.
 */
#include "writer/common/qualification.h"

#include <variant>
#include <vector>

#include "writer/common/value.h"

namespace zqxml {
namespace {

// A node or an operand waits with the element that it is to fill, which already stands in its place.
template <class Part>
struct Waiting {
  Element holder;
  ReaderDepth depth;  // inside the holder
  // Borrowed from the caller's tree, which must stay unchanged until Write returns. Null is
  // possible for a node, but not for an operand.
  const Part* part;
};

using Task = std::variant<Waiting<ZQQualifierStruct>, Waiting<ZQFieldValueOrArithStruct>>;

// Writes each part's own elements at once, and the nodes and operands inside them later, from a work list. Siblings
// are put on it last first, so that everything is written in the order of the document.
class ConditionWriter {
 public:
  void Write(const Task& first) {
    tasks_.push_back(first);
    while (!tasks_.empty()) {
      // A copy, because Fill adds to the vector, which may move its contents and would leave a
      // reference dangling.
      const Task task = tasks_.back();
      tasks_.pop_back();
      std::visit([this](const auto& waiting) { Fill(waiting); }, task);
    }
  }

 private:
  // Takes the depth around the holder and enters the holder itself. The holder must already be in
  // the tree, since its place among its siblings is fixed now and not when it is filled.
  template <class Part>
  void Later(Element holder, ReaderDepth around, Token name, const Part* part) {
    tasks_.push_back(Waiting<Part>{holder, around.Enter(name), part});
  }

  // The two elements stand before either is filled.
  template <class Part>
  void BothSides(Element parent, ReaderDepth depth, const Part* left, const Part* right) {
    // Left is added to the document first but put on the stack last, so it is taken next and its
    // whole subtree is finished before right is begun.
    const Waiting<Part> leftSide = {parent.Add(Token::left), depth.Enter(Token::left), left};
    tasks_.push_back(Waiting<Part>{parent.Add(Token::right), depth.Enter(Token::right), right});
    tasks_.push_back(leftSide);
  }

  void Fill(const Waiting<ZQQualifierStruct>& node);
  void Fill(const Waiting<ZQFieldValueOrArithStruct>& waiting);
  void WriteQueryValue(Element parent, ReaderDepth depth, const ZQQueryValueStruct& query);

  std::vector<Task> tasks_;
};

void ConditionWriter::Fill(const Waiting<ZQQualifierStruct>& node) {
  // A missing child is no error: its holder, such as the left of an "and", stays as an empty
  // element.
  if (node.part == nullptr) return;
  const ZQQualifierStruct& qualifier = *node.part;
  switch (qualifier.operation) {
    case ZQ_QUALIFIER_NONE:
      break;
    case ZQ_QUALIFIER_AND:
      // The "and" element is not counted, only the sides in it: with the node at 2, both sides are
      // at 3.
      BothSides(node.holder.Add(Token::and_), node.depth, qualifier.left, qualifier.right);
      break;
    case ZQ_QUALIFIER_OR:
      BothSides(node.holder.Add(Token::or_), node.depth, qualifier.left, qualifier.right);
      break;
    case ZQ_QUALIFIER_NOT:
      // Here the element is itself the holder of the operand, with no side inside, so it is
      // counted.
      Later(node.holder.Add(Token::not_), node.depth, Token::not_, qualifier.operand);
      break;
    case ZQ_QUALIFIER_REL_OP: {
      const ZQRelOpStruct& comparison = RequireRecord(qualifier.relOp);
      const Element element = node.holder.Add(Token::relationalOperation);
      AddKeywordUnlessZero(element, Token::operation, EnumCategory::RelationalOperator, comparison.operation);
      // Only the definition reader counts the comparison. With the node at 2, the operands are at
      // 4 in a definition and at 3 in an entry call.
      BothSides(element, node.depth.EnterStructure(Token::relationalOperation), &comparison.left, &comparison.right);
      break;
    }
    case ZQ_QUALIFIER_FIELD:
      node.holder.AddSigned(Token::fieldID, qualifier.fieldId);
      break;
    default:
      throw ZQXMLException(Message::BadKeyword);
  }
}

void ConditionWriter::Fill(const Waiting<ZQFieldValueOrArithStruct>& waiting) {
  const Element parent = waiting.holder;
  // Needs no check for null: operands are queued only as addresses of members of a comparison or
  // an arithmetic record.
  const ZQFieldValueOrArithStruct& operand = *waiting.part;
  switch (operand.tag) {
    case ZQ_OPERAND_NONE:
      break;
    case ZQ_OPERAND_FIELD_ID:
      parent.AddSigned(Token::fieldID, operand.fieldId);
      break;
    case ZQ_OPERAND_TRANSACTION_FIELD_ID:
      parent.AddSigned(Token::transactionValueFieldID, operand.fieldId);
      break;
    case ZQ_OPERAND_DATABASE_FIELD_ID:
      parent.AddSigned(Token::databaseValueFieldID, operand.fieldId);
      break;
    case ZQ_OPERAND_CURRENT_FIELD_ID:
      parent.AddSigned(Token::currentValueFieldID, operand.fieldId);
      break;
    case ZQ_OPERAND_VARIABLE:
      parent.AddSigned(Token::variable, operand.variable);
      break;
    case ZQ_OPERAND_VALUE:
      // Only the check matters here, as nothing is nested in a value.
      waiting.depth.EnterStructure(Token::value);
      WriteValueElement(parent.Add(Token::value), operand.value);
      break;
    case ZQ_OPERAND_VALUE_LIST: {
      const Element list = parent.Add(Token::valueList);
      const ReaderDepth inList = waiting.depth.EnterStructure(Token::valueList);
      for (const ZQValueStruct& value : Items(operand.valueList)) {
        // Each value is checked from the depth of the list, so the length of a list costs no
        // depth. In a definition, an operand at 5 puts the list at 6 and every value at 7.
        inList.EnterStructure(Token::value);
        WriteValueElement(list.Add(Token::value), value);
      }
      break;
    }
    case ZQ_OPERAND_ARITHMETIC: {
      const ZQArithOpStruct& arithmetic = RequireRecord(operand.arithmeticOperation);
      const Element element = parent.Add(Token::arithmeticOperation);
      const ReaderDepth depth = waiting.depth.EnterStructure(Token::arithmeticOperation);
      AddKeywordUnlessZero(element, Token::operation, EnumCategory::ArithmeticOperator, arithmetic.operation);
      // A negation gets only a right side, and its left operand is ignored.
      if (arithmetic.operation == ZQ_ARITH_NEGATE) {
        Later(element.Add(Token::right), depth, Token::right, &arithmetic.right);
      } else {
        BothSides(element, depth, &arithmetic.left, &arithmetic.right);
      }
      break;
    }
    case ZQ_OPERAND_STATUS_HISTORY:
      WriteStatusHistoryValue(parent.Add(Token::statusHistoryValue), operand.statusHistoryValue);
      break;
    case ZQ_OPERAND_QUERY_VALUE:
      // Both kinds of reader count a query value, and its qualification after it: an operand at 3
      // puts them at 4 and 5.
      WriteQueryValue(parent.Add(Token::queryValue), waiting.depth.Enter(Token::queryValue),
                      RequireRecord(operand.queryValue));
      break;
    case ZQ_OPERAND_CURRENCY_PART:
      WriteCurrencyPart(parent.Add(Token::currencyPart), RequireRecord(operand.currencyPart));
      break;
    case ZQ_OPERAND_CURRENCY_PART_TRANSACTION:
      WriteCurrencyPart(parent.Add(Token::currencyPartTransaction), RequireRecord(operand.currencyPart));
      break;
    case ZQ_OPERAND_CURRENCY_PART_DATABASE:
      WriteCurrencyPart(parent.Add(Token::currencyPartDatabase), RequireRecord(operand.currencyPart));
      break;
    case ZQ_OPERAND_CURRENCY_PART_CURRENT:
      WriteCurrencyPart(parent.Add(Token::currencyPartCurrent), RequireRecord(operand.currencyPart));
      break;
    default:
      throw ZQXMLException(Message::BadKeyword);
  }
}

void ConditionWriter::WriteQueryValue(Element parent, ReaderDepth depth, const ZQQueryValueStruct& query) {
  parent.AddText(Token::formName, query.formName);
  parent.AddText(Token::serverName, query.serverName);
  // Only null leaves the element out; a qualification whose operation is none gets an empty one.
  // The element is filled after this function returns, yet it keeps its place before valueFieldID.
  if (query.queryQualification != nullptr) {
    Later(parent.Add(Token::queryQualification), depth, Token::queryQualification, query.queryQualification);
  }
  parent.AddSigned(Token::valueFieldID, query.valueFieldId);
  AddKeywordUnlessZero(parent, Token::multipleMatchOption, EnumCategory::QueryMatchOption, query.multipleMatchOption);
}

}  // namespace

// The holder is not counted here, so the caller must pass a depth that already includes it. Each
// call has a work list of its own, and calls share no state.
void WriteQualification(Element holder, ReaderDepth depth, const ZQQualifierStruct* qualifier) {
  ConditionWriter().Write(Waiting<ZQQualifierStruct>{holder, depth, qualifier});
}

// Only the root is tested. An "and" with two null sides still gets its holder, with empty sides
// inside.
void AddQualificationIfAny(Element parent, Token holder, ReaderDepth depth, const ZQQualifierStruct* qualifier) {
  if (qualifier != nullptr && qualifier->operation != ZQ_QUALIFIER_NONE) {
    WriteQualification(parent.Add(holder), depth.Enter(holder), qualifier);
  }
}

void WriteStatusHistoryValue(Element parent, const ZQStatusHistoryValue& value) {
  parent.AddSigned(Token::statusState, value.statusState);
  parent.AddKeyword(Token::statusInfo, EnumCategory::StatusInfo, value.statusInfo, Token::time);
}

// The caller adds the element, so one function serves the current, transaction and database
// variants, which differ only in its name.
void WriteCurrencyPart(Element parent, const ZQCurrencyPartStruct& part) {
  parent.AddSigned(Token::fieldID, part.fieldId);
  parent.AddKeyword(Token::partType, EnumCategory::CurrencyPart, part.partType);
  AddIfNotEmpty(parent, Token::currencyCode, part.currencyCode);
}

}  // namespace zqxml
