/*
 * Describes what qualifications and assignments own, the two families of expressions in the API. A
 * tagged structure shows the visitor only the member that its tag selects, so the visit follows
 * the expression from node to node. Zeroing comes last, as it would otherwise erase the tag and
 * the pointers still to be visited. The exports at the end rest on these overloads; the one
 * written by hand also resets a tag.
 */
#include "structs/exports.h"
#include "zqxml/assignments.h"
#include "zqxml/qualifications.h"

namespace zqxml {

void VisitOwned(OwnershipVisitor& visitor, ZQQueryValueStruct& query) { visitor.Owns(query.queryQualification); }

// The four currency tags share the member currencyPart. A tag without a case, such as
// ZQ_OPERAND_FIELD_ID, selects nothing that is owned.
void VisitOwned(OwnershipVisitor& visitor, ZQFieldValueOrArithStruct& operand) {
  switch (operand.tag) {
    case ZQ_OPERAND_VALUE:
      visitor.Owns(operand.value);
      break;
    case ZQ_OPERAND_ARITHMETIC:
      visitor.Owns(operand.arithmeticOperation);
      break;
    case ZQ_OPERAND_VALUE_LIST:
      visitor.Owns(operand.valueList);
      break;
    case ZQ_OPERAND_CURRENCY_PART:
    case ZQ_OPERAND_CURRENCY_PART_TRANSACTION:
    case ZQ_OPERAND_CURRENCY_PART_DATABASE:
    case ZQ_OPERAND_CURRENCY_PART_CURRENT:
      visitor.Owns(operand.currencyPart);
      break;
    case ZQ_OPERAND_QUERY_VALUE:
      visitor.Owns(operand.queryValue);
      break;
    default:
      break;
  }
  visitor.ZeroWhenFreed(operand);
}

// Negation has no left operand, and a caller may have left anything there.
void VisitOwned(OwnershipVisitor& visitor, ZQArithOpStruct& arithmetic) {
  // This must come before the visit, or the visitor would follow whatever pointer is left there.
  // It clears the member without releasing anything.
  if (arithmetic.operation == ZQ_ARITH_NEGATE) SetToZero(arithmetic.left);
  visitor.Owns(arithmetic.left, arithmetic.right);
}

void VisitOwned(OwnershipVisitor& visitor, ZQRelOpStruct& comparison) {
  visitor.Owns(comparison.left, comparison.right);
}

// For "a AND NOT b" the visit takes left, a comparison reached through relOp, and right, a NOT
// whose operand leads to the comparison b. Any other operation owns nothing.
void VisitOwned(OwnershipVisitor& visitor, ZQQualifierStruct& qualifier) {
  switch (qualifier.operation) {
    case ZQ_QUALIFIER_AND:
    case ZQ_QUALIFIER_OR:
      visitor.Owns(qualifier.left, qualifier.right);
      break;
    case ZQ_QUALIFIER_NOT:
      visitor.Owns(qualifier.operand);
      break;
    case ZQ_QUALIFIER_REL_OP:
      visitor.Owns(qualifier.relOp);
      break;
    default:
      break;
  }
  visitor.ZeroWhenFreed(qualifier);
}

// Here a single tag selects currencyPart, not four as in ZQFieldValueOrArithStruct. The tag is not
// zeroed with the rest; FreeZQAssignFieldStruct resets it.
void VisitOwned(OwnershipVisitor& visitor, ZQAssignFieldStruct& field) {
  visitor.Owns(field.qualification);
  if (field.tag == ZQ_OPERAND_CURRENCY_PART) visitor.Owns(field.currencyPart);
}

// The same rule as for ZQArithOpStruct: under negation only the right operand counts, and the left
// one is cleared before it can be visited.
void VisitOwned(OwnershipVisitor& visitor, ZQAssignArithStruct& arithmetic) {
  if (arithmetic.operation == ZQ_ARITH_NEGATE) SetToZero(arithmetic.left);
  visitor.Owns(arithmetic.left, arithmetic.right);
}

void VisitOwned(OwnershipVisitor& visitor, ZQAssignFunctionStruct& function) {
  visitor.OwnsArray(function.numParameters, function.parameters);
}

void VisitOwned(OwnershipVisitor& visitor, ZQDDEStruct& dde) {
  visitor.Owns(dde.serviceName, dde.topic, dde.item, dde.pathToProgram, dde.command);
}

void VisitOwned(OwnershipVisitor& visitor, ZQAssignSQLStruct& sql) { visitor.Owns(sql.sqlCommand); }

// The count is needed to walk the input values, so zeroing the structure has to wait until they
// have been visited.
void VisitOwned(OwnershipVisitor& visitor, ZQAssignFilterAPIStruct& call) {
  visitor.OwnsArray(call.numInputValues, call.inputValues);
  visitor.ZeroWhenFreed(call);
}

// assignType decides how the rest is read, so it must match the member that was filled. A type
// without a case is treated as owning nothing.
void VisitOwned(OwnershipVisitor& visitor, ZQAssignStruct& assignment) {
  switch (assignment.assignType) {
    case ZQ_ASSIGN_VALUE:
      visitor.Owns(assignment.value);
      break;
    case ZQ_ASSIGN_FIELD:
      visitor.Owns(assignment.field);
      break;
    case ZQ_ASSIGN_PROCESS:
      visitor.Owns(assignment.command);
      break;
    case ZQ_ASSIGN_ARITHMETIC:
      visitor.Owns(assignment.arithmetic);
      break;
    case ZQ_ASSIGN_FUNCTION:
      visitor.Owns(assignment.function);
      break;
    case ZQ_ASSIGN_DDE:
      visitor.Owns(assignment.dde);
      break;
    case ZQ_ASSIGN_SQL:
      visitor.Owns(assignment.sql);
      break;
    case ZQ_ASSIGN_FILTER_API:
      visitor.Owns(assignment.filterAPI);
      break;
    default:
      break;
  }
  visitor.ZeroWhenFreed(assignment);
}

void VisitOwned(OwnershipVisitor& visitor, ZQFieldAssignStruct& assignment) { visitor.Owns(assignment.assignment); }

}  // namespace zqxml

// ZQAssignSQLStruct and ZQQueryValueStruct get only a copy export here, and ZQQualifierList only a
// free.
ZQXML_DEFINE_FREE(ZQQualifierStruct)
ZQXML_DEFINE_FREE(ZQQualifierList)
ZQXML_DEFINE_FREE(ZQRelOpStruct)
ZQXML_DEFINE_FREE(ZQArithOpStruct)
ZQXML_DEFINE_FREE(ZQFieldValueOrArithStruct)
ZQXML_DEFINE_FREE(ZQAssignStruct)
ZQXML_DEFINE_FREE(ZQAssignArithStruct)
ZQXML_DEFINE_FREE(ZQAssignFunctionStruct)
ZQXML_DEFINE_FREE(ZQDDEStruct)
ZQXML_DEFINE_FREE(ZQAssignFilterAPIStruct)
ZQXML_DEFINE_FREE(ZQFieldAssignStruct)
ZQXML_DEFINE_FREE(ZQFieldAssignList)

ZQXML_DEFINE_COPY(ZQQualifierStruct)
ZQXML_DEFINE_COPY(ZQRelOpStruct)
ZQXML_DEFINE_COPY(ZQArithOpStruct)
ZQXML_DEFINE_COPY(ZQFieldValueOrArithStruct)
ZQXML_DEFINE_COPY(ZQQueryValueStruct)
ZQXML_DEFINE_COPY(ZQAssignStruct)
ZQXML_DEFINE_COPY(ZQAssignFieldStruct)
ZQXML_DEFINE_COPY(ZQAssignArithStruct)
ZQXML_DEFINE_COPY(ZQAssignFunctionStruct)
ZQXML_DEFINE_COPY(ZQDDEStruct)
ZQXML_DEFINE_COPY(ZQAssignSQLStruct)
ZQXML_DEFINE_COPY(ZQAssignFilterAPIStruct)
ZQXML_DEFINE_COPY(ZQFieldAssignStruct)
ZQXML_DEFINE_COPY(ZQFieldAssignList)

void FreeZQAssignFieldStruct(ZQAssignFieldStruct* field, uint8_t freeItself) {
  // The release comes first because the tag tells it whether there is a currency part. Resetting
  // the tag earlier would leak that part.
  zqxml::FreeStructure(field, freeItself);
  // With freeItself set the block is already gone, so it must not be written to.
  if (field && !freeItself) field->tag = ZQ_OPERAND_FIELD_ID;
}
