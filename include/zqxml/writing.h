/*
 * Writing definitions. Each function writes one object; they need InitXMLParser, but no parser handle.
 *
 * With wholeDocument 1 the output is a complete document. With any other value it is the object alone, to stand between
 * SetDocHeaderToXML and SetDocFooterToXML.
 *
 * The parts are only read and stay the caller's. A null part is left out. Dates are seconds since 1970-01-01 00:00 UTC,
 * and a change history is in the server's diary encoding.
 *
 * A docVersion below ZQ_CURRENT_DOC_VERSION asks for that older format, and loses what it cannot hold. Null gives the
 * current format without stating a version.
 *
 * The status list must be initialised: a failure is added to it, and nothing is delivered. Beside those of delivery
 * (see documents.h) and ZQ_MSG_NO_MEMORY, the failures of all are:
 *   ZQ_MSG_BAD_KEYWORD    a code that the format has no word for, or an operation or operand that lacks its record
 *   ZQ_MSG_BAD_DATA_TYPE  a value of an unknown type
 *   ZQ_MSG_BAD_DIARY      a change history with an entry that is cut short
 *   ZQ_MSG_XML_FAILURE    a text that is not valid in the code set of the process, or a failed migration
 */
#pragma once

#include "zqxml/active_links.h"
#include "zqxml/containers.h"
#include "zqxml/documents.h"
#include "zqxml/filters.h"
#include "zqxml/forms.h"
#include "zqxml/menus.h"
#include "zqxml/objects.h"

ZQXML_BEGIN_DECLS

/* A form. Also fails as its fields do in SetFieldToXML. */
ZQXML_API uint32_t SetSchemaToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* name,
                                  const ZQCompoundFormInfo* compoundForm, const ZQPermissionList* viewPermissions,
                                  const ZQPermissionList* addViewPermissions, const ZQInternalIDList* subAdmins,
                                  const ZQInternalIDList* addSubAdmins, const ZQEntryListFieldList* resultListFields,
                                  const ZQSortList* sortList, const ZQIndexList* indexes, const ZQIndexList* addIndexes,
                                  const ZQArchiveInfo* archive, const ZQAuditInfo* audit, const char* defaultVui,
                                  const uint32_t* nextFieldId, const uint32_t* coreVersion,
                                  const uint32_t* upgradeVersion, const ZQFieldList* fields, const ZQViewList* views,
                                  const char* owner, const char* lastModifiedBy, const uint32_t* modifiedDate,
                                  const char* helpText, const char* changeHistory, const ZQPropList* objectProperties,
                                  const uint32_t* docVersion, ZQStatusList* status);

/*
 * One field. Name, id and date are written even when null, and the three names are cut to 254 bytes. Limits that
 * do not suit the data type may be left out. A data type that is null, or that no field definition has (bytes, for
 * one), fails with ZQ_MSG_BAD_DATA_TYPE.
 */
ZQXML_API uint32_t SetFieldToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* name, const uint32_t* fieldId,
                                 const ZQFieldMappingStruct* fieldMapping, const ZQDataType* dataType,
                                 const uint32_t* entryMode, const uint32_t* createMode, const uint32_t* fieldOption,
                                 const ZQValueStruct* defaultValue, const ZQPermissionList* permissions,
                                 const ZQPermissionList* addPermissions, const ZQFieldLimitStruct* limits,
                                 const ZQDisplayInstanceList* displayInstanceList, const char* owner,
                                 const char* lastModifiedBy, const uint32_t* modifiedDate, const char* helpText,
                                 const char* changeHistory, const uint32_t* docVersion, ZQStatusList* status);

/* Views of a form. Of each field, only the id and how it looks in these views (in all, if views is null). */
ZQXML_API uint32_t SetVUIToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* formName,
                               const ZQViewList* views, const ZQFieldList* fields, const uint32_t* modifiedDate,
                               const uint32_t* docVersion, ZQStatusList* status);

/* An unknown kind of action fails with ZQ_MSG_BAD_FILTER_ACTION. */
ZQXML_API uint32_t SetFilterToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* name,
                                  const uint32_t* executionOrder, const ZQWorkflowConnectStruct* workflowConnect,
                                  const ZQWorkflowConnectStruct* addWorkflowConnect, const uint32_t* executeOn,
                                  const uint32_t* enabled, const ZQQualifierStruct* runIfQualification,
                                  const ZQFilterActionList* ifActions, const ZQFilterActionList* elseActions,
                                  const char* owner, const char* lastModifiedBy, const uint32_t* modifiedDate,
                                  const char* helpText, const char* changeHistory, const ZQPropList* objectProperties,
                                  const uint32_t* errorHandlerOptions, const char* errorHandlerName,
                                  const uint32_t* docVersion, ZQStatusList* status);

/* An unknown kind of action fails with ZQ_MSG_BAD_ESCALATION_ACTION. */
ZQXML_API uint32_t SetEscalationToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* name,
                                      const ZQEscalationTimeStruct* escalationTime,
                                      const ZQWorkflowConnectStruct* workflowConnect,
                                      const ZQWorkflowConnectStruct* addWorkflowConnect, const uint32_t* enabled,
                                      const ZQQualifierStruct* runIfQualification, const ZQFilterActionList* ifActions,
                                      const ZQFilterActionList* elseActions, const char* owner,
                                      const char* lastModifiedBy, const uint32_t* modifiedDate, const char* helpText,
                                      const char* changeHistory, const ZQPropList* objectProperties,
                                      const uint32_t* docVersion, ZQStatusList* status);

/* An unknown kind of action fails with ZQ_MSG_BAD_ACTIVE_LINK_ACTION. */
ZQXML_API uint32_t SetActiveLinkToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* name,
                                      const uint32_t* executionOrder, const ZQWorkflowConnectStruct* workflowConnect,
                                      const ZQWorkflowConnectStruct* addWorkflowConnect,
                                      const ZQInternalIDList* accessList, const ZQInternalIDList* addAccessList,
                                      const uint32_t* executeOn, const uint32_t* controlFieldId,
                                      const uint32_t* focusFieldId, const uint32_t* enabled,
                                      const ZQQualifierStruct* runIfQualification, const ZQActLinkActionList* ifActions,
                                      const ZQActLinkActionList* elseActions, const ZQSupportFileList* supportFiles,
                                      const char* owner, const char* lastModifiedBy, const uint32_t* modifiedDate,
                                      const char* helpText, const char* changeHistory,
                                      const ZQPropList* objectProperties, const uint32_t* errorHandlerOptions,
                                      const char* errorHandlerName, const uint32_t* docVersion, ZQStatusList* status);

/* An unknown container type, 0 included, fails with ZQ_MSG_BAD_CONTAINER_TYPE. */
ZQXML_API uint32_t SetContainerToXML(
    ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* name, const ZQPermissionList* viewPermissions,
    const ZQPermissionList* addViewPermissions, const ZQInternalIDList* subAdmins, const ZQInternalIDList* addSubAdmins,
    const ZQContainerOwnerList* owners, const ZQContainerOwnerList* addOwners, const char* label,
    const char* description, const uint32_t* containerType, const ZQReferenceList* references, const char* owner,
    const char* lastModifiedBy, const uint32_t* modifiedDate, const char* helpText, const char* changeHistory,
    const ZQPropList* objectProperties, const uint32_t* docVersion, ZQStatusList* status);

/* A null definition, an unknown type of menu and a submenu that is no character menu fail with ZQ_MSG_BAD_MENU_TYPE. */
ZQXML_API uint32_t SetMenuToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* name,
                                const uint32_t* refreshCode, const ZQMenuStruct* definition, const char* owner,
                                const char* lastModifiedBy, const uint32_t* modifiedDate, const char* helpText,
                                const char* changeHistory, const ZQPropList* objectProperties,
                                const uint32_t* docVersion, ZQStatusList* status);

/* A distributed mapping. Its codes are in distributed.h. */
ZQXML_API uint32_t SetDSOMappingToXML(
    ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* name, const char* fromForm, const char* fromServer,
    const char* toForm, const char* toServer, const uint32_t* enabled, const uint32_t* updateCode,
    const uint32_t* transferMode, const uint32_t* mapType, const uint32_t* returnMapType, const uint32_t* defaultMap,
    const uint32_t* duplicateAction, const uint32_t* patternMatch, const uint32_t* requiredFields,
    const uint32_t* retryTime, const char* mapping, const char* returnMapping, const char* matchQualification,
    const char* excludeFields, const char* returnExcludeFields, const char* owner, const char* lastModifiedBy,
    const uint32_t* modifiedDate, const char* helpText, const char* changeHistory, const ZQPropList* objectProperties,
    const uint32_t* docVersion, ZQStatusList* status);

/* A distributed pool. */
ZQXML_API uint32_t SetDSOPoolToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* name,
                                   const uint32_t* enabled, const uint32_t* defaultPool, const uint32_t* threadCount,
                                   const char* connection, const uint32_t* polling, const uint32_t* pollingInterval,
                                   const char* owner, const char* lastModifiedBy, const uint32_t* modifiedDate,
                                   const char* helpText, const char* changeHistory, const ZQPropList* objectProperties,
                                   const uint32_t* docVersion, ZQStatusList* status);

/* Images have the same format in every version, and state none. */
ZQXML_API uint32_t SetImageToXML(ZQXMLOutputDoc* out, uint8_t wholeDocument, const char* name, const char* imageType,
                                 const char* description, const char* owner, const char* lastModifiedBy,
                                 const char* helpText, const char* changeHistory, const ZQPropList* objectProperties,
                                 const char* checksum, const uint32_t* modifiedDate, const ZQAttachBuffer* content,
                                 ZQStatusList* status);

ZQXML_END_DECLS
