/*
 * Hands the parts of an object in a parsed stream to the caller's pointers. The getters find a
 * record by name and application name, hand out its members one after another, and finish with the
 * document version, which is kept beside the payload and not in it. They run under Guarded, which
 * does not empty the status list, so the caller must pass it initialised and entries from earlier
 * calls stay in it.
 */
#include "api/catch_ladder.h"
#include "api/parsed_stream.h"
#include "zqxml/getters.h"

using namespace zqxml;

// No output is emptied beforehand: if the lookup throws, they all keep what they held. If a later
// step throws, the outputs already handed out stay set, as nothing here takes them back.
uint32_t GetSchemaFromXML(const ZQXMLParsedStream* stream, const char* name, const char* applicationName,
                          ZQCompoundFormInfo* compoundForm, ZQPermissionList* viewPermissionList,
                          ZQPermissionList* addViewPermissionList, ZQInternalIDList* subAdminAccessList,
                          ZQInternalIDList* addSubAdminAccessList, ZQEntryListFieldList* resultListFields,
                          ZQSortList* sortList, ZQIndexList* formIndexList, ZQIndexList* addFormIndexList,
                          ZQArchiveInfo* archive, ZQAuditInfo* audit, char* defaultVUI, uint32_t* nextFieldID,
                          uint32_t* coreVersion, uint32_t* upgradeVersion, ZQFieldList* fields, ZQViewList* views,
                          char* owner, char* lastModifiedBy, uint32_t* modifiedDate, char** helpText,
                          char** changeHistory, ZQPropList* objectProperties, uint32_t* docVersion,
                          ZQStatusList* status) {
  return Guarded(status, [&] {
    const auto& object = FindObject<FormRecord>(stream, name, applicationName);
    const FormRecord& form = *object.payload;
    HandOut(compoundForm, form.compoundForm);
    // The two permission lists share a type, and so do the two sub admin lists, so the compiler
    // would not notice a swap within either pair.
    HandOutAccess(form.access, viewPermissionList, addViewPermissionList, subAdminAccessList, addSubAdminAccessList);
    HandOut(resultListFields, form.resultListFields);
    HandOut(sortList, form.sortList);
    HandOut(formIndexList, form.formIndexList);
    HandOut(addFormIndexList, form.addFormIndexList);
    HandOut(archive, form.archive);
    HandOut(audit, form.audit);
    // A char* output such as this is a buffer that the caller provides, while a char** output such
    // as helpText receives a pointer.
    HandOut(defaultVUI, form.defaultVUI);
    HandOut(nextFieldID, form.nextFieldID);
    HandOut(coreVersion, form.coreVersion);
    // The cast gives the value the type of its output. A negative number would wrap round, so that
    // -1 arrives as 4294967295.
    HandOut(upgradeVersion, static_cast<uint32_t>(form.upgradeVersion));
    HandOut(fields, form.fields);
    HandOut(views, form.views);
    HandOutHead(form.head, owner, lastModifiedBy, modifiedDate, helpText, changeHistory, objectProperties);
    HandOut(docVersion, object.docVersion);
  });
}

uint32_t GetFieldFromXML(const ZQXMLParsedStream* stream, const char* name, const char* applicationName,
                         uint32_t* fieldID, ZQFieldMappingStruct* fieldMapping, uint32_t* dataType, uint32_t* entryMode,
                         uint32_t* createMode, uint32_t* fieldOption, ZQValueStruct* defaultValue,
                         ZQPermissionList* modifyPermissionList, ZQPermissionList* addModifyPermissionList,
                         ZQFieldLimitStruct* limits, ZQDisplayInstanceList* displayInstanceList, char* owner,
                         char* lastModifiedBy, uint32_t* modifiedDate, char** helpText, char** changeHistory,
                         uint32_t* docVersion, ZQStatusList* status) {
  return Guarded(status, [&] {
    const auto& object = FindObject<FieldRecord>(stream, name, applicationName);
    // The payload wraps the field structure, and the outputs below are taken from that inner
    // structure.
    const ZQFieldStruct& field = object.payload->field;
    HandOut(fieldID, field.fieldId);
    HandOut(fieldMapping, field.fieldMapping);
    HandOut(dataType, field.dataType);
    HandOut(entryMode, field.entryMode);
    HandOut(createMode, field.createMode);
    HandOut(fieldOption, field.fieldOption);
    HandOut(defaultValue, field.defaultValue);
    // The structure names these lists without "modify". They have the same type, so the plain list
    // and the "add" list must be kept apart by hand.
    HandOut(modifyPermissionList, field.permissions);
    HandOut(addModifyPermissionList, field.addPermissions);
    HandOut(limits, field.limits);
    HandOut(displayInstanceList, field.displayInstanceList);
    // These come straight from the field structure, so they are handed out singly and not through
    // HandOutHead as for a form.
    HandOut(owner, field.owner);
    HandOut(lastModifiedBy, field.lastModifiedBy);
    HandOut(modifiedDate, field.modifiedDate);
    HandOut(helpText, field.helpText);
    HandOut(changeHistory, field.changeHistory);
    HandOut(docVersion, object.docVersion);
  });
}

// The views come before the fields here, the reverse of their order in GetSchemaFromXML.
uint32_t GetVUIFromXML(const ZQXMLParsedStream* stream, const char* name, const char* applicationName,
                       ZQViewList* views, ZQFieldList* fields, uint32_t* modifiedDate, uint32_t* docVersion,
                       ZQStatusList* status) {
  return Guarded(status, [&] {
    const auto& object = FindObject<VUIRecord>(stream, name, applicationName);
    const VUIRecord& vui = *object.payload;
    HandOut(views, vui.views);
    HandOut(fields, vui.fields);
    HandOut(modifiedDate, vui.modifiedDate);
    HandOut(docVersion, object.docVersion);
  });
}

// Searches for a FormDataRecord, not for the FormRecord that GetSchemaFromXML reads. The two text
// outputs have the same type, so their order matters.
uint32_t GetSchemaDataFromXML(const ZQXMLParsedStream* stream, const char* name, const char* applicationName,
                              char** dataMapping, char** dataBlock, uint32_t* docVersion, ZQStatusList* status) {
  return Guarded(status, [&] {
    const auto& object = FindObject<FormDataRecord>(stream, name, applicationName);
    const FormDataRecord& data = *object.payload;
    HandOut(dataMapping, data.dataMapping);
    HandOut(dataBlock, data.dataBlock);
    HandOut(docVersion, object.docVersion);
  });
}
