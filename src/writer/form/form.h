/*
 * Declares the writer for a whole form and the bundle of parts it takes.
 */
#pragma once

#include <cstdint>

#include "writer/common/object_head.h"
#include "zqxml/forms.h"

namespace zqxml {

// Holds pointers without owning them, so their targets must last through WriteSchemaObject. The
// members have no initializers: start from FormParts{} to have the parts that are not set be null.
struct FormParts {
  const ZQCompoundFormInfo* compoundForm;
  const ZQPermissionList* viewPermissions;
  const ZQPermissionList* addViewPermissions;
  const ZQInternalIDList* subAdmins;
  const ZQInternalIDList* addSubAdmins;
  const ZQEntryListFieldList* resultListFields;
  const ZQSortList* sortList;
  const ZQIndexList* indexes;
  const ZQIndexList* addIndexes;
  const ZQArchiveInfo* archive;
  const ZQAuditInfo* audit;
  const char* defaultVui;
  const uint32_t* nextFieldId;
  const uint32_t* coreVersion;
  const uint32_t* upgradeVersion;
  const ZQFieldList* fields;
  const ZQViewList* views;
};

void WriteSchemaObject(Element object, const ObjectHead& head, const FormParts& form, uint32_t docVersion);

}  // namespace zqxml
