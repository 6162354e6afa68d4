// In a node and in an operand, each child that is understood replaces what an earlier one gave.
#include "entry/qualifier_reader.h"

#include <initializer_list>
#include <iterator>
#include <variant>
#include <vector>

#include "entry/qualifier_parts.h"
#include "entry/reading.h"
#include "entry/value_reader.h"
#include "keywords/enumerations.h"
#include "structs/owned.h"
#include "util/depth_limits.h"
#include "zqutl/bounded_copy.h"

namespace zqxml {
namespace {

uint32_t Deeper(uint32_t depth) {
  if (depth == kMaxQualifierDepth) Refuse(kNoQualifierText);
  return depth + 1;
}

void ReadStatusHistoryValue(const DomElement& element, ZQStatusHistoryValue& value) {
  value.statusState = RequireUnsigned(RequireChild(element, u"statusState"));
  value.statusInfo = RequireKeywordNumber(RequireChild(element, u"statusInfo"));
}

void ReadCurrencyPart(const DomElement& element, ZQCurrencyPartStruct& part) {
  part.fieldId = RequireUnsigned(RequireChild(element, u"fieldID"));
  const Token partType = LookupKeyword(LeafText(RequireChild(element, u"partType")));
  part.partType = FindEnumValue(EnumCategory::CurrencyPart, partType).value_or(ZQ_CURRENCY_PART_FIELD);
  CopyBounded(part.currencyCode, ChildText(element, u"currencyCode"));
}

ZQOperandTag OperandTagOf(Token name) {
  struct OperandElement {
    Token name;
    ZQOperandTag tag;
  };
  static constexpr OperandElement kOperandElements[] = {
      {Token::fieldID, ZQ_OPERAND_FIELD_ID},
      {Token::value, ZQ_OPERAND_VALUE},
      {Token::arithmeticOperation, ZQ_OPERAND_ARITHMETIC},
      {Token::statusHistoryValue, ZQ_OPERAND_STATUS_HISTORY},
      {Token::valueList, ZQ_OPERAND_VALUE_LIST},
      {Token::currencyPart, ZQ_OPERAND_CURRENCY_PART},
      {Token::transactionValueFieldID, ZQ_OPERAND_TRANSACTION_FIELD_ID},
      {Token::databaseValueFieldID, ZQ_OPERAND_DATABASE_FIELD_ID},
      {Token::variable, ZQ_OPERAND_VARIABLE},
      {Token::queryValue, ZQ_OPERAND_QUERY_VALUE},
      {Token::currencyPartTransaction, ZQ_OPERAND_CURRENCY_PART_TRANSACTION},
      {Token::currencyPartDatabase, ZQ_OPERAND_CURRENCY_PART_DATABASE},
      {Token::currencyPartCurrent, ZQ_OPERAND_CURRENCY_PART_CURRENT},
      {Token::currentValueFieldID, ZQ_OPERAND_CURRENT_FIELD_ID},
  };
  for (const OperandElement& element : kOperandElements) {
    if (element.name == name) return element.tag;
  }
  return ZQ_OPERAND_NONE;
}

void Restart(ZQQualifierStruct& node, ZQQualifierOperation operation) {
  Release(node);
  node.operation = operation;
}

// A document may nest as deep as the limit however small the thread's stack, so the reader keeps its own list of what
// is still to be read, in the order a recursive descent would take it. The list only points into the caller's tree,
// which holds every block from the moment it is made: after a failure anywhere, freeing the tree releases it all.
class QualifierReader {
 public:
  void Read(const DomElement& holder, ZQQualifierStruct& root) {
    ReadInOrder({{&root, &holder, nullptr, 0}});
    while (!work_.empty()) {
      const Step step = work_.back();
      work_.pop_back();
      std::visit([this](const auto& next) { Run(next); }, step);
    }
  }

 private:
  using Target = std::variant<ZQQualifierStruct*, ZQFieldValueOrArithStruct*, ZQQueryValueStruct*>;

  // An element to read as a node, an operand or a query value, one level inside its holder. A required child is
  // looked up only when its turn comes, so that of several faults the same one is met first as ever.
  struct Enter {
    Target target;
    const DomElement* holder;
    const char16_t* childName;  // The holder's child to read, or null to read the holder itself.
    uint32_t outerDepth;
  };

  // The children of an element being read, from this one on.
  struct Take {
    Target target;
    const DomElement* child;
    uint32_t depth;
  };

  using Step = std::variant<Enter, Take>;

  // The first of these is read first, after everything that the current child holds and before its next sibling.
  void ReadInOrder(std::initializer_list<Enter> elements) {
    for (auto element = std::rbegin(elements); element != std::rend(elements); ++element) work_.emplace_back(*element);
  }

  void Run(const Enter& step) {
    const DomElement& element = step.childName == nullptr ? *step.holder : RequireChild(*step.holder, step.childName);
    const uint32_t depth = Deeper(step.outerDepth);
    if (const DomElement* first = element.getFirstElementChild()) work_.emplace_back(Take{step.target, first, depth});
  }

  void Run(const Take& step) {
    if (const DomElement* next = step.child->getNextElementSibling()) {
      work_.emplace_back(Take{step.target, next, step.depth});
    }
    std::visit([&](auto* target) { TakeChild(*step.child, step.depth, *target); }, step.target);
  }

  void TakeChild(const DomElement& child, uint32_t depth, ZQQualifierStruct& node) {
    switch (TokenOf(child)) {
      case Token::and_:
        TakeAndOr(child, ZQ_QUALIFIER_AND, depth, node);
        break;
      case Token::or_:
        TakeAndOr(child, ZQ_QUALIFIER_OR, depth, node);
        break;
      case Token::not_:
        Restart(node, ZQ_QUALIFIER_NOT);
        ReadInOrder({{&BlockOf(node.operand), &child, nullptr, depth}});
        break;
      case Token::relationalOperation: {
        Restart(node, ZQ_QUALIFIER_REL_OP);
        ZQRelOpStruct& comparison = BlockOf(node.relOp);
        comparison.operation = RequireKeywordNumber(RequireChild(child, u"operation"));
        ReadInOrder({{&comparison.left, &child, u"left", depth}, {&comparison.right, &child, u"right", depth}});
        break;
      }
      case Token::fieldID:
        Restart(node, ZQ_QUALIFIER_FIELD);
        node.fieldId = RequireUnsigned(child);
        break;
      default:
        break;
    }
  }

  // Without a left operand the node keeps what it had.
  void TakeAndOr(const DomElement& child, ZQQualifierOperation operation, uint32_t depth, ZQQualifierStruct& node) {
    const DomElement& left = RequireChild(child, u"left");
    Restart(node, operation);
    BlockOf(node.left);
    BlockOf(node.right);
    ReadInOrder({{node.left, &left, nullptr, depth}, {node.right, &child, u"right", depth}});
  }

  void TakeChild(const DomElement& child, uint32_t depth, ZQFieldValueOrArithStruct& operand) {
    const ZQOperandTag tag = OperandTagOf(TokenOf(child));
    if (tag == ZQ_OPERAND_NONE) return;
    Release(operand);
    operand.tag = tag;
    switch (tag) {
      case ZQ_OPERAND_VALUE:
        ReadValueElement(child, operand.value);
        break;
      case ZQ_OPERAND_VALUE_LIST:
        ReadValueList(child, operand.valueList);
        break;
      case ZQ_OPERAND_ARITHMETIC:
        TakeArithmetic(child, depth, BlockOf(operand.arithmeticOperation));
        break;
      case ZQ_OPERAND_STATUS_HISTORY:
        ReadStatusHistoryValue(child, operand.statusHistoryValue);
        break;
      case ZQ_OPERAND_VARIABLE:
        operand.variable = static_cast<uint32_t>(RequireSigned(child));
        break;
      case ZQ_OPERAND_QUERY_VALUE:
        ReadInOrder({{&BlockOf(operand.queryValue), &child, nullptr, depth}});
        break;
      case ZQ_OPERAND_CURRENCY_PART:
      case ZQ_OPERAND_CURRENCY_PART_TRANSACTION:
      case ZQ_OPERAND_CURRENCY_PART_DATABASE:
      case ZQ_OPERAND_CURRENCY_PART_CURRENT:
        ReadCurrencyPart(child, BlockOf(operand.currencyPart));
        break;
      default:
        operand.fieldId = RequireUnsigned(child);
        break;
    }
  }

  // A negation has only a right operand.
  void TakeArithmetic(const DomElement& child, uint32_t depth, ZQArithOpStruct& arithmetic) {
    arithmetic.operation = RequireKeywordNumber(RequireChild(child, u"operation"));
    if (arithmetic.operation == ZQ_ARITH_NEGATE) {
      ReadInOrder({{&arithmetic.right, &child, u"right", depth}});
    } else {
      ReadInOrder({{&arithmetic.left, &child, u"left", depth}, {&arithmetic.right, &child, u"right", depth}});
    }
  }

  void TakeChild(const DomElement& child, uint32_t depth, ZQQueryValueStruct& query) {
    switch (TokenOf(child)) {
      case Token::formName:
        CopyBounded(query.formName, LeafText(child));
        break;
      case Token::serverName:
        CopyBounded(query.serverName, LeafText(child));
        break;
      case Token::queryQualification:
        Release(query.queryQualification);
        ReadInOrder({{&BlockOf(query.queryQualification), &child, nullptr, depth}});
        break;
      case Token::valueFieldID:
        query.valueFieldId = RequireUnsigned(child);
        break;
      case Token::multipleMatchOption:
        query.multipleMatchOption = KeywordToNumber(LeafText(child));
        break;
      default:
        break;
    }
  }

  std::vector<Step> work_;
};

}  // namespace

void ReadQualifierStruct(const DomElement& holder, ZQQualifierStruct& qualifier) {
  QualifierReader().Read(holder, qualifier);
}

}  // namespace zqxml
