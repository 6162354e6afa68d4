// What is kept of each kind of object between parsing and its getter. An absent element leaves its member zero.
#pragma once

#include <cstdint>

#include "structs/owned.h"
#include "zqxml/zqxml.h"

namespace zqxml {

// What most objects have in common. ZQFieldStruct and ZQViewStruct have the same members.
struct ObjectHead {
  // Stored in place, so there is nothing to free.
  char owner[ZQ_NAME_SIZE];
  char lastModifiedBy[ZQ_NAME_SIZE];
  uint32_t modifiedDate;
  // Owned by the record, and null when the element is absent.
  char* helpText;
  char* changeHistory;
  ZQPropList objectProperties;
};

// Who may see a form or container, and who may administer it.
struct AccessLists {
  ZQPermissionList viewPermissionList;
  ZQPermissionList addViewPermissionList;
  ZQInternalIDList subAdminAccessList;
  ZQInternalIDList addSubAdminAccessList;
};

// Where and when a filter, active link or escalation applies.
struct WorkflowCondition {
  ZQWorkflowConnectStruct workflowConnect;
  ZQWorkflowConnectStruct addWorkflowConnect;
  // Part of the condition here, while the two distributed records have an enabled of their own.
  uint32_t enabled;
  ZQQualifierStruct runIfQualification;
};

// The records are plain structs with raw pointers. A copy would share them, so ownership stays
// with the ParsedObject that holds the payload.
struct FormRecord {
  // NewParsedObject stamps this on the record and FindParsedObject puts it in the search key
  // before casting, so no two records may share a value.
  static constexpr ZQParsedObjectType kType = ZQ_OBJECT_FORM;

  ObjectHead head;
  AccessLists access;
  ZQCompoundFormInfo compoundForm;
  ZQEntryListFieldList resultListFields;
  ZQSortList sortList;
  ZQIndexList formIndexList;
  ZQIndexList addFormIndexList;
  ZQArchiveInfo archive;
  ZQAuditInfo audit;
  char defaultVUI[ZQ_NAME_SIZE];
  ZQViewList views;
  ZQFieldList fields;
  uint32_t nextFieldID;
  uint32_t coreVersion;
  // Signed, unlike the two numbers above, so it can be negative.
  int32_t upgradeVersion;
};

// There is no ObjectHead, since the field structure carries those members itself.
struct FieldRecord {
  static constexpr ZQParsedObjectType kType = ZQ_OBJECT_FIELD;

  ZQFieldStruct field;
};

// The views of a form, and how its fields look in them.
struct VUIRecord {
  // DescribeObject compares with this before it casts to the VUI payload and lists the view names.
  static constexpr ZQParsedObjectType kType = ZQ_OBJECT_VUI;

  // Held directly, as this record has no ObjectHead.
  uint32_t modifiedDate;
  ZQViewList views;
  ZQFieldList fields;
};

struct FilterRecord {
  static constexpr ZQParsedObjectType kType = ZQ_OBJECT_FILTER;

  ObjectHead head;
  WorkflowCondition condition;
  uint32_t executionOrder;
  uint32_t executeOn;
  ZQFilterActionList ifActions;
  ZQFilterActionList elseActions;
  uint32_t errorHandlerOptions;
  char errorHandlerName[ZQ_NAME_SIZE];
};

struct ActiveLinkRecord {
  static constexpr ZQParsedObjectType kType = ZQ_OBJECT_ACTIVE_LINK;

  ObjectHead head;
  WorkflowCondition condition;
  uint32_t executionOrder;
  // An active link has these two ID lists in place of an AccessLists.
  ZQInternalIDList accessList;
  ZQInternalIDList addAccessList;
  uint32_t executeOn;
  uint32_t controlFieldID;
  uint32_t focusFieldID;
  // These actions have a type of their own, while filters and escalations share
  // ZQFilterActionList.
  ZQActLinkActionList ifActions;
  ZQActLinkActionList elseActions;
  ZQSupportFileList supportFileList;
  uint32_t errorHandlerOptions;
  char errorHandlerName[ZQ_NAME_SIZE];
};

struct EscalationRecord {
  static constexpr ZQParsedObjectType kType = ZQ_OBJECT_ESCALATION;

  ObjectHead head;
  WorkflowCondition condition;
  // Not passed to the ownership visitor, so a pointer added to this structure would go unseen
  // there.
  ZQEscalationTimeStruct escalationTime;
  ZQFilterActionList ifActions;
  ZQFilterActionList elseActions;
};

struct ContainerRecord {
  static constexpr ZQParsedObjectType kType = ZQ_OBJECT_CONTAINER;

  ObjectHead head;
  AccessLists access;
  char* label;
  char* description;
  ZQContainerOwnerList ownerObjectList;
  ZQContainerOwnerList addOwnerObjectList;
  uint32_t containerType;
  // The kind of each reference tells whether its name or its pointers are in use, so it must be
  // right before the list is read or released.
  ZQReferenceList referenceList;
};

struct MenuRecord {
  static constexpr ZQParsedObjectType kType = ZQ_OBJECT_MENU;

  ObjectHead head;
  uint32_t refreshType;
  // definition.menuType tells which member, such as queryMenu or sqlMenu, has been filled.
  ZQMenuStruct definition;
};

struct DSOMappingRecord {
  static constexpr ZQParsedObjectType kType = ZQ_OBJECT_DISTRIBUTED_MAPPING;

  ObjectHead head;
  char fromForm[ZQ_NAME_SIZE];
  // Server names have a size constant of their own, apart from ZQ_NAME_SIZE.
  char fromServer[ZQ_SERVER_NAME_SIZE];
  char toForm[ZQ_NAME_SIZE];
  char toServer[ZQ_SERVER_NAME_SIZE];
  uint32_t enabled;
  uint32_t updateCode;
  uint32_t transferMode;
  uint32_t mapType;
  uint32_t returnMapType;
  uint32_t defaultMap;
  uint32_t duplicateAction;
  uint32_t patternMatch;
  uint32_t requiredFields;
  uint32_t retryTime;
  // From here on the strings are separate allocations, while the names above lie in the record.
  char* mapping;
  char* returnMapping;
  char* matchQualification;
  char* excludeFields;
  char* returnExcludeFields;
};

struct DSOPoolRecord {
  static constexpr ZQParsedObjectType kType = ZQ_OBJECT_DISTRIBUTED_POOL;

  ObjectHead head;
  uint32_t enabled;
  uint32_t defaultPool;
  uint32_t threadCount;
  uint32_t polling;
  uint32_t pollingInterval;
  char* connection;
};

struct ImageRecord {
  static constexpr ZQParsedObjectType kType = ZQ_OBJECT_IMAGE;

  ObjectHead head;
  char* imageType;
  char* imageChecksum;
  char* description;
  // The length of imageContent, taken from the content and not from the imageSize element.
  uint32_t imageSize;
  uint8_t* imageContent;
};

// Entries of a form and the mapping that describes them, each the text of an XML document.
struct FormDataRecord {
  static constexpr ZQParsedObjectType kType = ZQ_OBJECT_FORM_DATA;

  // Null if the document has no such element, as with dataBlock.
  char* dataMapping;
  char* dataBlock;
};

struct LockBlockRecord {
  static constexpr ZQParsedObjectType kType = ZQ_OBJECT_LOCK_BLOCK;

  ZQObjectNameList objectList;
  uint32_t definitionSize;  // With the NUL that ends it.
  uint8_t* encryptedDefinition;
  // ZQ_NO_ENCODING when the definition states no encoding, and zero when there is no definition at
  // all.
  uint32_t encryptedEncoding;
};

// There is one overload for each record with a kType. They sit in the namespace of the records,
// where an unqualified call with a record argument finds them by its type.
void VisitOwned(OwnershipVisitor& visitor, FormRecord& form);
void VisitOwned(OwnershipVisitor& visitor, FieldRecord& record);
void VisitOwned(OwnershipVisitor& visitor, VUIRecord& vui);
void VisitOwned(OwnershipVisitor& visitor, FilterRecord& filter);
void VisitOwned(OwnershipVisitor& visitor, ActiveLinkRecord& link);
void VisitOwned(OwnershipVisitor& visitor, EscalationRecord& escalation);
void VisitOwned(OwnershipVisitor& visitor, ContainerRecord& container);
void VisitOwned(OwnershipVisitor& visitor, MenuRecord& menu);
void VisitOwned(OwnershipVisitor& visitor, DSOMappingRecord& mapping);
void VisitOwned(OwnershipVisitor& visitor, DSOPoolRecord& pool);
void VisitOwned(OwnershipVisitor& visitor, ImageRecord& image);
void VisitOwned(OwnershipVisitor& visitor, FormDataRecord& data);
void VisitOwned(OwnershipVisitor& visitor, LockBlockRecord& block);

}  // namespace zqxml
