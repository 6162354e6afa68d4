/*
 * Writes one field as a definition element whose type attribute names the field's data type.
 * WriteFieldObject settles the type first and then hands over to WriteDefinition, which adds the
 * parts in a fixed order and calls on shared writers for values, permissions, display instances
 * and limits. Unknown codes are treated in two ways: a data type without a keyword stops the
 * write, while a mode, option or mapping kind without one is passed over.
 */
#include "writer/form/field.h"

#include "util/exception.h"
#include "writer/common/change_history.h"
#include "writer/common/lists.h"
#include "writer/common/object_head.h"
#include "writer/common/optional_parts.h"
#include "writer/common/value.h"
#include "writer/form/display_instance.h"
#include "writer/form/field_limits.h"

namespace zqxml {
namespace {

void AddKeywordIfKnown(Element parent, Token name, EnumCategory category, uint32_t value) {
  if (const std::optional<Token> word = EnumToKeyword(category, value)) parent.AddText(name, *word);
}

void WriteFieldMapping(Element parent, const ZQFieldMappingStruct& mapping) {
  const std::optional<Token> kindName = EnumToKeyword(EnumCategory::FieldMappingType, mapping.fieldType);
  // The caller has already added fieldMapping, which stays empty for an unknown kind.
  if (!kindName) return;
  const Element kind = parent.Add(*kindName);
  if (mapping.fieldType == ZQ_FIELD_MAPPING_JOIN) {
    kind.AddSigned(Token::formIndex, mapping.join.formIndex);
    kind.AddSigned(Token::fieldID, mapping.join.fieldId);
  } else if (mapping.fieldType == ZQ_FIELD_MAPPING_VIEW) {
    kind.AddText(Token::fieldName, mapping.view.fieldName);
  } else if (mapping.fieldType == ZQ_FIELD_MAPPING_VENDOR) {
    kind.AddText(Token::fieldName, mapping.vendor.fieldName);
  }
}

void WriteDefinition(Element parent, const ZQFieldStruct& field) {
  parent.AddText(Token::fieldName, field.fieldName);
  parent.AddUnsigned(Token::fieldID, field.fieldId);
  AddIfNotEmpty(parent, Token::owner, field.owner);
  AddIfNotEmpty(parent, Token::lastModifiedBy, field.lastModifiedBy);
  parent.AddDateTime(Token::modifiedDate, field.modifiedDate);
  AddIfGiven(parent, Token::helpText, field.helpText);
  AddChangeHistory(parent, field.changeHistory);
  AddKeywordIfKnown(parent, Token::entryMode, EnumCategory::EntryMode, field.entryMode);
  AddKeywordIfKnown(parent, Token::createMode, EnumCategory::CreateMode, field.createMode);
  // Bits outside the mask are cleared before the lookup, since they would change the value that is
  // looked up and could cost the element its keyword.
  AddKeywordIfKnown(parent, Token::fieldOption, EnumCategory::FieldOption, field.fieldOption & ZQ_FIELD_OPTION_MASK);
  if (field.defaultValue.dataType != ZQ_DATA_TYPE_NULL) {
    WriteValueElement(parent.Add(Token::defaultValue), field.defaultValue);
  }
  if (field.fieldMapping.fieldType != ZQ_FIELD_MAPPING_NONE) {
    WriteFieldMapping(parent.Add(Token::fieldMapping), field.fieldMapping);
  }
  AddIfHasItems(parent, Token::modifyPermissionList, &field.permissions, WriteFieldPermissionList);
  AddIfHasItems(parent, Token::addModifyPermissionList, &field.addPermissions, WriteFieldPermissionList);
  // A default filter admits every view, as no view list is at hand here.
  AddDisplayInstanceList(parent, field.displayInstanceList, ViewFilter());
  // The limits carry a data type of their own, which may differ from the field's; AddFieldLimits
  // compares the two.
  AddFieldLimits(parent, field.dataType, field.limits);
  AddObjectProperties(parent, &field.objectProperties);
}

}  // namespace

void WriteFieldObject(Element object, const ZQFieldStruct& field) {
  const std::optional<Token> type = EnumToKeyword(EnumCategory::DataType, field.dataType);
  // Thrown before anything is added, so object stays as it came.
  if (!type) throw ZQXMLException(Message::BadDataType);
  const Element definition = object.Add(Token::definition);
  definition.SetAttribute(Token::xsiType, *type);
  WriteDefinition(definition, field);
}

}  // namespace zqxml
