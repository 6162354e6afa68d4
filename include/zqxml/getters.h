/*
 * Taking objects out of a parsed stream. Each getter finds the first object of its kind with that name, in the named
 * application or, when applicationName is null or empty, in any. It fills its outputs in order and skips null ones.
 *
 * - A char* output is a buffer of ZQ_NAME_SIZE bytes, or ZQ_SERVER_NAME_SIZE for the name of a server.
 * - A char** output receives a new text, or null when the object has none. Release it with free.
 * - A structure receives a deep copy. Release it with its FreeZQ... function, without freeing the structure itself.
 * - docVersion is the version that the object states, even if it was migrated, and 0 when it states none.
 *
 * The getters add to the status list. They fail with ZQ_MSG_OBJECT_NOT_FOUND, also for a null stream or name, or with
 * ZQ_MSG_NO_MEMORY; the outputs filled before that are still the caller's to release. None changes the stream.
 */
#pragma once

#include "zqxml/active_links.h"
#include "zqxml/containers.h"
#include "zqxml/distributed.h"
#include "zqxml/fields.h"
#include "zqxml/filters.h"
#include "zqxml/forms.h"
#include "zqxml/menus.h"
#include "zqxml/reading.h"
#include "zqxml/schedules.h"

ZQXML_BEGIN_DECLS

/* A form. Without archive or audit settings, those structures come out all zero. */
ZQXML_API uint32_t GetSchemaFromXML(const ZQXMLParsedStream* stream, const char* name, const char* applicationName,
                                    ZQCompoundFormInfo* compoundForm, ZQPermissionList* viewPermissionList,
                                    ZQPermissionList* addViewPermissionList, ZQInternalIDList* subAdminAccessList,
                                    ZQInternalIDList* addSubAdminAccessList, ZQEntryListFieldList* resultListFields,
                                    ZQSortList* sortList, ZQIndexList* formIndexList, ZQIndexList* addFormIndexList,
                                    ZQArchiveInfo* archive, ZQAuditInfo* audit, char* defaultVUI, uint32_t* nextFieldID,
                                    uint32_t* coreVersion, uint32_t* upgradeVersion, ZQFieldList* fields,
                                    ZQViewList* views, char* owner, char* lastModifiedBy, uint32_t* modifiedDate,
                                    char** helpText, char** changeHistory, ZQPropList* objectProperties,
                                    uint32_t* docVersion, ZQStatusList* status);

/* A field that stands in the document as an object of its own. Its object properties are not handed out. */
ZQXML_API uint32_t GetFieldFromXML(const ZQXMLParsedStream* stream, const char* name, const char* applicationName,
                                   uint32_t* fieldID, ZQFieldMappingStruct* fieldMapping, uint32_t* dataType,
                                   uint32_t* entryMode, uint32_t* createMode, uint32_t* fieldOption,
                                   ZQValueStruct* defaultValue, ZQPermissionList* modifyPermissionList,
                                   ZQPermissionList* addModifyPermissionList, ZQFieldLimitStruct* limits,
                                   ZQDisplayInstanceList* displayInstanceList, char* owner, char* lastModifiedBy,
                                   uint32_t* modifiedDate, char** helpText, char** changeHistory, uint32_t* docVersion,
                                   ZQStatusList* status);

/* A "vui" object, as SetVUIToXML writes it: views of the form of that name, and the fields with their display
   instances in those views. Where ParseXMLDocument was given view labels for it, only those views and the fields shown
   in them. A form's own views come with GetSchemaFromXML: a document that holds only the form gives 8945 here. */
ZQXML_API uint32_t GetVUIFromXML(const ZQXMLParsedStream* stream, const char* name, const char* applicationName,
                                 ZQViewList* views, ZQFieldList* fields, uint32_t* modifiedDate, uint32_t* docVersion,
                                 ZQStatusList* status);

/* The entry data of the form of that name. Both texts are XML in the process's code set, and never null. */
ZQXML_API uint32_t GetSchemaDataFromXML(const ZQXMLParsedStream* stream, const char* name, const char* applicationName,
                                        char** dataMapping, char** dataBlock, uint32_t* docVersion,
                                        ZQStatusList* status);

/* A filter. executeOn holds ZQ_FILTER_ON_... bits. */
ZQXML_API uint32_t GetFilterFromXML(const ZQXMLParsedStream* stream, const char* name, const char* applicationName,
                                    uint32_t* executionOrder, ZQWorkflowConnectStruct* workflowConnect,
                                    ZQWorkflowConnectStruct* addWorkflowConnect, uint32_t* executeOn, uint32_t* enabled,
                                    ZQQualifierStruct* runIfQualification, ZQFilterActionList* ifActions,
                                    ZQFilterActionList* elseActions, char* owner, char* lastModifiedBy,
                                    uint32_t* modifiedDate, char** helpText, char** changeHistory,
                                    ZQPropList* objectProperties, uint32_t* errorHandlerOptions, char* errorHandlerName,
                                    uint32_t* docVersion, ZQStatusList* status);

/* An active link. executeOn holds ZQ_LINK_ON_... bits. */
ZQXML_API uint32_t GetActiveLinkFromXML(
    const ZQXMLParsedStream* stream, const char* name, const char* applicationName, uint32_t* executionOrder,
    ZQWorkflowConnectStruct* workflowConnect, ZQWorkflowConnectStruct* addWorkflowConnect, ZQInternalIDList* accessList,
    ZQInternalIDList* addAccessList, uint32_t* executeOn, uint32_t* controlFieldID, uint32_t* focusFieldID,
    uint32_t* enabled, ZQQualifierStruct* runIfQualification, ZQActLinkActionList* ifActions,
    ZQActLinkActionList* elseActions, ZQSupportFileList* supportFileList, char* owner, char* lastModifiedBy,
    uint32_t* modifiedDate, char** helpText, char** changeHistory, ZQPropList* objectProperties,
    uint32_t* errorHandlerOptions, char* errorHandlerName, uint32_t* docVersion, ZQStatusList* status);

/* An escalation. Its time owns nothing. */
ZQXML_API uint32_t GetEscalationFromXML(const ZQXMLParsedStream* stream, const char* name, const char* applicationName,
                                        ZQEscalationTimeStruct* escalationTime,
                                        ZQWorkflowConnectStruct* workflowConnect,
                                        ZQWorkflowConnectStruct* addWorkflowConnect, uint32_t* enabled,
                                        ZQQualifierStruct* runIfQualification, ZQFilterActionList* ifActions,
                                        ZQFilterActionList* elseActions, char* owner, char* lastModifiedBy,
                                        uint32_t* modifiedDate, char** helpText, char** changeHistory,
                                        ZQPropList* objectProperties, uint32_t* docVersion, ZQStatusList* status);

/* A container. containerType is a ZQ_CONTAINER_... code. */
ZQXML_API uint32_t GetContainerFromXML(const ZQXMLParsedStream* stream, const char* name, const char* applicationName,
                                       ZQPermissionList* viewPermissionList, ZQPermissionList* addViewPermissionList,
                                       ZQInternalIDList* subAdminAccessList, ZQInternalIDList* addSubAdminAccessList,
                                       ZQContainerOwnerList* ownerObjectList, ZQContainerOwnerList* addOwnerObjectList,
                                       char** label, char** description, uint32_t* containerType,
                                       ZQReferenceList* referenceList, char* owner, char* lastModifiedBy,
                                       uint32_t* modifiedDate, char** helpText, char** changeHistory,
                                       ZQPropList* objectProperties, uint32_t* docVersion, ZQStatusList* status);

/* A menu. refreshType is a ZQ_REFRESH_... code. */
ZQXML_API uint32_t GetMenuFromXML(const ZQXMLParsedStream* stream, const char* name, const char* applicationName,
                                  uint32_t* refreshType, ZQMenuStruct* definition, char* owner, char* lastModifiedBy,
                                  uint32_t* modifiedDate, char** helpText, char** changeHistory,
                                  ZQPropList* objectProperties, uint32_t* docVersion, ZQStatusList* status);

/* A distributed mapping. Its codes are those of distributed.h. */
ZQXML_API uint32_t GetDSOMappingFromXML(
    const ZQXMLParsedStream* stream, const char* name, const char* applicationName, char* fromForm, char* fromServer,
    char* toForm, char* toServer, uint32_t* enabled, uint32_t* updateCode, uint32_t* transferMode, uint32_t* mapType,
    uint32_t* returnMapType, uint32_t* defaultMap, uint32_t* duplicateAction, uint32_t* patternMatch,
    uint32_t* requiredFields, uint32_t* retryTime, char** mapping, char** returnMapping, char** matchQualification,
    char** excludeFields, char** returnExcludeFields, char* owner, char* lastModifiedBy, uint32_t* modifiedDate,
    char** helpText, char** changeHistory, ZQPropList* objectProperties, uint32_t* docVersion, ZQStatusList* status);

/* A distributed pool. */
ZQXML_API uint32_t GetDSOPoolFromXML(const ZQXMLParsedStream* stream, const char* name, const char* applicationName,
                                     uint32_t* enabled, uint32_t* defaultPool, uint32_t* threadCount, char** connection,
                                     uint32_t* polling, uint32_t* pollingInterval, char* owner, char* lastModifiedBy,
                                     uint32_t* modifiedDate, char** helpText, char** changeHistory,
                                     ZQPropList* objectProperties, uint32_t* docVersion, ZQStatusList* status);

/* An image. Its content is a new block of imageSize bytes, which is there to be freed even when that size is 0. */
ZQXML_API uint32_t GetImageFromXML(const ZQXMLParsedStream* stream, const char* name, const char* applicationName,
                                   char** imageType, uint32_t* imageSize, char** imageChecksum, uint32_t* modifiedDate,
                                   char** description, char* owner, char* lastModifiedBy, char** helpText,
                                   char** changeHistory, ZQPropList* objectProperties, void** imageContent,
                                   ZQStatusList* status);

#define ZQ_NO_ENCODING UINT32_MAX

/*
 * A lock block, of any application; a missing one is ZQ_MSG_LOCK_BLOCK_NOT_FOUND. The encrypted definition is NOT a
 * copy: it belongs to the stream, ends with a NUL, and is null when the block has none. The encoding is the number of
 * its code set: ZQ_NO_ENCODING when the definition names none, and 0 without a definition.
 */
ZQXML_API uint32_t GetLockBlockFromXML(const ZQXMLParsedStream* stream, const char* name, ZQObjectNameList* objectList,
                                       uint8_t** encryptedDefinition, uint32_t* docVersion, uint32_t* encryptedEncoding,
                                       ZQStatusList* status);

ZQXML_END_DECLS
