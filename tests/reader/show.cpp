/*
 * Turns parsed structures into one line of text that a test can compare with a literal. A
 * structure with several forms is shown by a switch on its tag, which reads the member belonging
 * to that tag and mostly prints the tag's number with the content in brackets, as in 2(5). Nested
 * structures go back through Show, so a tree comes out by recursion, while pointers, lists and the
 * blanks between members are left to the templates in the header. Separators, placeholders and the
 * order of members are part of the expected texts, so changing one makes expectations fail.
 */
#include "reader/show.h"

#include "util/numbers.h"

namespace zqxml::test {
namespace {

// Needs at least one member, since there is no Show without arguments. A member may be a finished
// text, which passes through unchanged, so forms nest: tag 2 around the text 4(a) gives 2(4(a)).
template <class... Members>
std::string Tagged(uint32_t tag, const Members&... members) {
  return Show(tag) + "(" + Show(members...) + ")";
}

// Function parameters and filter API inputs are a count and a pointer under names of their own.
// Putting both into a local structure with a member called count makes them fit the list template,
// so they print as [none, 3(a)]. The assignments themselves are not copied.
std::string ShowAssignments(uint32_t count, const ZQAssignStruct* items) {
  struct {
    uint32_t count;
    const ZQAssignStruct* items;
  } list = {count, items};
  return Show(list);
}

// The tag is passed in because several operand tags and an assigned field share this structure.
// Field 9, part 1 and EUR under tag 6 give 6(9 1 EUR).
std::string ShowPart(uint32_t tag, const ZQCurrencyPartStruct& part) {
  return Tagged(tag, part.fieldId, part.partType, part.currencyCode);
}

// The location's type picks the member that is read: the file name for a file, otherwise the
// buffer. With nothing set the text is " 0 0 0 -", which starts with the blank after the empty
// name.
std::string ShowAttachment(const ZQAttachment& attachment) {
  const ZQAttachLocation& location = attachment.location;
  const std::string content =
      location.locType == ZQ_LOCATION_FILE ? location.fileName : ShowBytes(location.buffer.data, location.buffer.size);
  return Show(attachment.name, attachment.originalSize, attachment.compressedSize, location.locType, content);
}

}  // namespace

// An empty text gives nothing at all, so it can be told from a null pointer.
std::string Show(const char* text) { return text != nullptr ? text : "-"; }

// std::to_string would give 1.500000 where the expectations have 1.5.
std::string Show(double number) { return FormatGeneralReal(number); }

// Building from a range keeps zero bytes, at which a text built from the pointer alone would end.
std::string ShowBytes(const uint8_t* bytes, uint32_t count) {
  return bytes != nullptr ? std::string(bytes, bytes + count) : "-";
}

// The number in front keeps apart types that print alike: 5 is 2(5) as an integer and 8(5) as a
// bit mask. The pointers for bytes, attachments, currencies and coordinates are followed without a
// check, so a value of such a type must have its structure.
std::string Show(const ZQValueStruct& value) {
  const uint32_t type = value.dataType;
  switch (type) {
    case ZQ_DATA_TYPE_NULL:
      return "null";
    case ZQ_DATA_TYPE_REAL:
      return Tagged(type, value.realValue);
    // A decimal is kept as text like the others here, so 1.50 does not lose its last zero.
    case ZQ_DATA_TYPE_CHARACTER:
    case ZQ_DATA_TYPE_DIARY:
    case ZQ_DATA_TYPE_DECIMAL:
    case ZQ_DATA_TYPE_VIEW:
    case ZQ_DATA_TYPE_DISPLAY:
      return Tagged(type, value.characterValue);
    case ZQ_DATA_TYPE_BYTES:
      return Tagged(type, value.byteList->type, ShowBytes(value.byteList->bytes, value.byteList->numItems));
    case ZQ_DATA_TYPE_ATTACHMENT:
      return Tagged(type, ShowAttachment(*value.attachmentValue));
    case ZQ_DATA_TYPE_CURRENCY:
      return Tagged(type, value.currency->value, value.currency->currencyCode, value.currency->conversionDate);
    case ZQ_DATA_TYPE_COORDINATES:
      return Tagged(type, ShowEach(*value.coordinateList, [](const auto& point) { return Show(point.x, point.y); }));
    default:
      // The remaining types are read as a signed integer: a keyword of 4294967295 shows as 1(-1).
      return Tagged(type, value.integerValue);
  }
}

std::string Show(const ZQPropStruct& property) { return Show(property.tag, property.value); }

std::string Show(const ZQPermissionStruct& permission) { return Show(permission.groupId, permission.rights); }

std::string Show(const ZQSortStruct& key) { return Show(key.fieldId, key.sortOrder); }

// The children are further nodes behind pointers, so the pointer template checks them for null and
// comes back here, which gives texts such as not(field2). relOp is followed without that check.
std::string Show(const ZQQualifierStruct& node) {
  switch (node.operation) {
    case ZQ_QUALIFIER_AND:
      return "and(" + Show(node.left, node.right) + ")";
    case ZQ_QUALIFIER_OR:
      return "or(" + Show(node.left, node.right) + ")";
    case ZQ_QUALIFIER_NOT:
      return "not(" + Show(node.operand) + ")";
    case ZQ_QUALIFIER_REL_OP:
      return "rel" + Tagged(node.relOp->operation, node.relOp->left, node.relOp->right);
    case ZQ_QUALIFIER_FIELD:
      return "field" + Show(node.fieldId);
    default:
      return "none";
  }
}

std::string Show(const ZQFieldValueOrArithStruct& operand) {
  const uint32_t tag = operand.tag;
  switch (tag) {
    case ZQ_OPERAND_NONE:
      return "none";
    case ZQ_OPERAND_VALUE:
      return Tagged(tag, operand.value);
    case ZQ_OPERAND_VALUE_LIST:
      return Tagged(tag, operand.valueList);
    case ZQ_OPERAND_ARITHMETIC: {
      const ZQArithOpStruct& arithmetic = *operand.arithmeticOperation;
      // A unary operation still prints two operands. Negate has no left one, which gives 3(6 none
      // 2(2(2))).
      return Tagged(tag, arithmetic.operation, arithmetic.left, arithmetic.right);
    }
    case ZQ_OPERAND_STATUS_HISTORY:
      return Tagged(tag, operand.statusHistoryValue.statusState, operand.statusHistoryValue.statusInfo);
    case ZQ_OPERAND_CURRENCY_PART:
    case ZQ_OPERAND_CURRENCY_PART_TRANSACTION:
    case ZQ_OPERAND_CURRENCY_PART_DATABASE:
    case ZQ_OPERAND_CURRENCY_PART_CURRENT:
      return ShowPart(tag, *operand.currencyPart);
    case ZQ_OPERAND_QUERY_VALUE: {
      const ZQQueryValueStruct& query = *operand.queryValue;
      return Tagged(tag, query.formName, query.serverName, query.queryQualification, query.valueFieldId,
                    query.multipleMatchOption);
    }
    default:
      // The tags left over hold just a number in fieldId, as in 50(2).
      return Tagged(tag, operand.fieldId);
  }
}

std::string Show(const ZQAssignFieldStruct& field) {
  // This text stands unless one of the two tags below replaces it. It then goes into the line as
  // finished text, like the 1(7) in "s f field8 1(7) 4 7".
  std::string part = Tagged(field.tag, field.fieldId);
  if (field.tag == ZQ_OPERAND_CURRENCY_PART) part = ShowPart(field.tag, *field.currencyPart);
  if (field.tag == ZQ_OPERAND_STATUS_HISTORY) {
    part = Tagged(field.tag, field.statusHistoryValue.statusState, field.statusHistoryValue.statusInfo);
  }
  return Show(field.serverName, field.formName, field.qualification, part, field.noMatchOption,
              field.multipleMatchOption);
}

std::string Show(const ZQDDEStruct& dde) {
  return Show(dde.serviceName, dde.topic, dde.item, dde.action, dde.pathToProgram, dde.command);
}

// Arithmetic operands, function parameters and filter API inputs are assignments again, so this
// recurses. A function with an empty parameter and a nested call gives 5(48 [none, 5(0 [3(a)])]).
std::string Show(const ZQAssignStruct& a) {
  const uint32_t type = a.assignType;
  switch (type) {
    case ZQ_ASSIGN_VALUE:
      return Tagged(type, a.value);
    case ZQ_ASSIGN_FIELD:
      return Tagged(type, a.field);
    case ZQ_ASSIGN_PROCESS:
      return Tagged(type, a.command);
    case ZQ_ASSIGN_ARITHMETIC:
      return Tagged(type, a.arithmetic->operation, a.arithmetic->left, a.arithmetic->right);
    case ZQ_ASSIGN_FUNCTION:
      return Tagged(type, a.function->functionCode, ShowAssignments(a.function->numParameters, a.function->parameters));
    case ZQ_ASSIGN_DDE:
      return Tagged(type, a.dde);
    case ZQ_ASSIGN_SQL:
      return Tagged(type, a.sql->serverName, a.sql->sqlCommand, a.sql->valueIndex, a.sql->noMatchOption,
                    a.sql->multipleMatchOption);
    case ZQ_ASSIGN_FILTER_API:
      return Tagged(type, a.filterAPI->serviceName,
                    ShowAssignments(a.filterAPI->numInputValues, a.filterAPI->inputValues), a.filterAPI->valueIndex);
    default:
      return "none";
  }
}

std::string Show(const ZQFieldAssignStruct& item) { return Show(item.fieldId, item.assignment); }

// The data type selects the limits but is not printed, so a caller that has to tell types apart
// adds it.
std::string ShowLimits(const ZQFieldLimitStruct& limits) {
  const auto currency = [](const ZQCurrencyDetail& detail) { return Show(detail.currencyCode, detail.precision); };
  switch (limits.dataType) {
    case ZQ_DATA_TYPE_INTEGER:
      return Show(limits.integerLimits.rangeLow, limits.integerLimits.rangeHigh);
    case ZQ_DATA_TYPE_REAL:
      return Show(limits.realLimits.rangeLow, limits.realLimits.rangeHigh, limits.realLimits.precision);
    case ZQ_DATA_TYPE_CHARACTER: {
      const ZQCharacterLimits& c = limits.characterLimits;
      // Empty texts keep their place: "30 0 0  - 0 0 0" has an empty menu name between two blanks,
      // then a null pattern.
      return Show(c.maxLength, c.menuStyle, c.qbeMatch, c.menuName, c.pattern, c.fullTextOption, c.lengthUnit,
                  c.clobStorageOption);
    }
    case ZQ_DATA_TYPE_DIARY:
      return Show(limits.diaryLimits.fullTextOption);
    case ZQ_DATA_TYPE_ENUM:
    case ZQ_DATA_TYPE_BITMASK:
      return Show(limits.enumLimits.listStyle, limits.enumLimits.valueList);
    case ZQ_DATA_TYPE_DECIMAL:
      return Show(limits.decimalLimits.rangeLow, limits.decimalLimits.rangeHigh, limits.decimalLimits.precision);
    case ZQ_DATA_TYPE_ATTACHMENT:
    case ZQ_DATA_TYPE_ATTACHMENT_POOL: {
      const ZQAttachmentLimits& a = limits.attachmentLimits;
      return Show(a.maxLength, a.attachmentType, a.fullTextOption);
    }
    case ZQ_DATA_TYPE_CURRENCY: {
      const ZQCurrencyLimits& c = limits.currencyLimits;
      return Show(c.rangeLow, c.rangeHigh, c.precision, ShowEach(c.allowableCurrencies, currency),
                  ShowEach(c.functionalCurrencies, currency));
    }
    case ZQ_DATA_TYPE_DATE:
      return Show(limits.dateLimits.minimumDate, limits.dateLimits.maximumDate);
    case ZQ_DATA_TYPE_TABLE: {
      const ZQTableLimits& t = limits.tableLimits;
      return Show(t.numberOfColumns, t.dataQualification, t.maximumRows, t.formName, t.serverName, t.sampleForm,
                  t.sampleServer);
    }
    case ZQ_DATA_TYPE_COLUMN: {
      const ZQColumnLimits& c = limits.columnLimits;
      return Show(c.parentId, c.dataFieldId, c.dataSource, c.columnLength);
    }
    default:
      // Reached by view and display fields, but also by a type without limits of its own.
      return Show(limits.viewLimits.maxLength);
  }
}

// A submenu prints its label and then its items, so item a with the child b gives a[b]. The child
// menu must exist for such an item; if it is not a character menu, a question mark stands for its
// content.
std::string Show(const ZQCharMenuItem& item) {
  if (item.itemType == ZQ_MENU_ITEM_VALUE) return Show(item.label) + "=" + item.value;
  if (item.itemType == ZQ_MENU_ITEM_NONE) return item.label;
  return item.label + (item.childMenu->menuType == ZQ_MENU_CHARACTER ? Show(item.childMenu->characterMenu) : "?");
}

}  // namespace zqxml::test
