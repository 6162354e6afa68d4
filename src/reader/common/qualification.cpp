/*
 * Reads a condition into a tree of nodes. Each ZQXMLQualHandler fills one node, and and, or and
 * not open further handlers for the nodes below. The leaves are a field or a comparison, whose two
 * sides are read as operands.
 */
#include "reader/common/qualification.h"

#include "reader/common/operand.h"

namespace zqxml {
namespace {

class ZQXMLQualRelOpHandler final : public Handler<ZQRelOpStruct> {
 public:
  using Handler::Handler;

  Role StartElement(Token token) override {
    switch (token) {
      case Token::operation: return AsKeyword(result_.operation, EnumCategory::RelationalOperator);
      case Token::left: return Child<ZQXMLQualValueArithHandler>(result_.left);
      case Token::right: return Child<ZQXMLQualValueArithHandler>(result_.right);
      default: return Role::Refused();
    }
  }
};

}  // namespace

Role ZQXMLQualHandler::StartElement(Token token) {
  switch (token) {
    // The group stays with this handler, so left and right reach the same node. For and, left,
    // fieldID 8, this node becomes ZQ_QUALIFIER_AND and the new node behind result_.left becomes
    // ZQ_QUALIFIER_FIELD with 8.
    case Token::and_: Become(ZQ_QUALIFIER_AND); return Role::Group();
    case Token::or_: Become(ZQ_QUALIFIER_OR); return Role::Group();
    case Token::left: return Branch(result_.left);
    case Token::right: return Branch(result_.right);
    case Token::not_: return Child<ZQXMLQualHandler>(BlockOf(Become(ZQ_QUALIFIER_NOT).operand));
    case Token::relationalOperation: return Child<ZQXMLQualRelOpHandler>(BlockOf(Become(ZQ_QUALIFIER_REL_OP).relOp));
    case Token::fieldID: return AsNumber(Become(ZQ_QUALIFIER_FIELD).fieldId);
    default: return Role::Refused();
  }
}

// A node has one content; a second would take the first one's number for a pointer.
ZQQualifierStruct& ZQXMLQualHandler::Become(ZQQualifierOperation operation) {
  Require(result_.operation == ZQ_QUALIFIER_NONE);
  result_.operation = operation;
  return result_;
}

Role ZQXMLQualHandler::Branch(ZQQualifierStruct*& branch) {
  // A branch must stand directly inside and or or. The null test refuses a second left or right,
  // which would otherwise be read into the node of the first.
  Require((context_.parent == Token::and_ || context_.parent == Token::or_) && branch == nullptr);
  return Child<ZQXMLQualHandler>(BlockOf(branch));
}

}  // namespace zqxml
