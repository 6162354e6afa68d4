/*
 * Writes a whole form: its head, its settings, its permissions, and then its fields and views.
 * WriteSchemaObject fixes the order of the elements and hands each part on, to the list writers
 * here, to AddCompoundForm, AddArchive and AddAudit, or to the writers of fields and views. The
 * parts come as pointers in FormParts, and the add functions decide whether a part yields an
 * element.
 */
#include "writer/form/form.h"

#include <algorithm>
#include <span>

#include "writer/common/lists.h"
#include "writer/common/optional_parts.h"
#include "writer/form/archive_audit.h"
#include "writer/form/compound_form.h"
#include "writer/form/field.h"
#include "writer/form/view.h"

namespace zqxml {
namespace {

void WriteResultListFields(Element parent, const ZQEntryListFieldList& list) {
  for (const ZQEntryListFieldStruct& column : Items(list)) {
    const Element field = parent.Add(Token::resultListField);
    field.AddSigned(Token::fieldID, column.fieldId);
    AddIfNotEmpty(field, Token::fieldSeparator, column.separator);
    field.AddUnsigned(Token::fieldWidth, column.columnWidth);
  }
}

void WriteFormIndexList(Element parent, const ZQIndexList& list) {
  for (const ZQIndexStruct& item : Items(list)) {
    const Element index = parent.Add(Token::formIndex);
    index.AddText(Token::indexName, item.indexName);
    index.AddFlag(Token::uniqueIndex, item.unique != 0);
    const Element fields = index.Add(Token::fieldIDList);
    // The count comes with the data, so it is capped before the span takes it as a length. With a
    // count two above ZQ_MAX_INDEX_FIELDS, the excess two are ignored and no id is read beyond
    // that limit.
    const uint32_t count = std::min<uint32_t>(item.numFields, ZQ_MAX_INDEX_FIELDS);
    for (const uint32_t id : std::span(item.fieldIds, count)) fields.AddSigned(Token::fieldID, id);
  }
}

void WriteFieldList(Element parent, const ZQFieldList& fields) {
  // WriteFieldObject throws for a data type it has no keyword for, and the fields before that one
  // are then already in the tree.
  for (const ZQFieldStruct& field : Items(fields)) WriteFieldObject(parent.Add(Token::field), field);
}

}  // namespace

void WriteSchemaObject(Element object, const ObjectHead& head, const FormParts& form, uint32_t docVersion) {
  WriteObjectHead(object, Token::formName, head);
  AddCompoundForm(object, form.compoundForm);
  AddIfHasItems(object, Token::resultListFields, form.resultListFields, WriteResultListFields);
  AddIfHasItems(object, Token::sortList, form.sortList, WriteSortList);
  AddIfHasItems(object, Token::formIndexList, form.indexes, WriteFormIndexList);
  AddIfHasItems(object, Token::addFormIndexList, form.addIndexes, WriteFormIndexList);
  AddArchive(object, form.archive);
  // In this function docVersion matters to the audit part alone.
  AddAudit(object, form.audit, docVersion);
  AddIfNotEmpty(object, Token::defaultVUI, form.defaultVui);
  AddIfHasItems(object, Token::viewPermissionList, form.viewPermissions, WriteViewPermissionList);
  AddIfHasItems(object, Token::addViewPermissionList, form.addViewPermissions, WriteViewPermissionList);
  AddIfHasItems(object, Token::subAdminAccessList, form.subAdmins, WriteGroupList);
  AddIfHasItems(object, Token::addSubAdminAccessList, form.addSubAdmins, WriteGroupList);
  AddIfGiven(object, Token::fields, form.fields, WriteFieldList);
  AddIfGiven(object, Token::views, form.views, WriteViewList);
  AddSignedIfGiven(object, Token::nextFieldID, form.nextFieldId);
  AddSignedIfGiven(object, Token::coreVersion, form.coreVersion);
  AddSignedIfGiven(object, Token::upgradeVersion, form.upgradeVersion);
}

}  // namespace zqxml
