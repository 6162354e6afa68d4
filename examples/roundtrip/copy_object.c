/*
 * One function for each kind of object: get the parts, write them, free them. A getter that fails may have filled some
 * of its outputs, so every part that can own memory starts out empty and is freed either way.
 */
#include "copy_object.h"

#include <stdlib.h>

/* What stays the same throughout one copy. The pointers are borrowed from the caller of
   CopyObject. The version is held by value, so that the writing functions can be given its
   address. */
typedef struct Job {
  const ZQXMLParsedStream* stream;
  const char* name;
  const char* applicationName;
  uint32_t docVersion;
  ZQXMLOutputDoc* out;
  ZQStatusList* status;
} Job;

/* The parts that nearly all objects have. */
typedef struct Head {
  /* CopyObject clears this structure and frees the two texts and the properties. The functions for
     the single kinds only fill and read it, and must not free any of it. */
  char owner[ZQ_NAME_SIZE];
  char lastModifiedBy[ZQ_NAME_SIZE];
  uint32_t modifiedDate;
  char* helpText;
  char* changeHistory;
  ZQPropList properties;
} Head;

/* The runs of arguments that recur in the getters and in the writing functions. */
#define SOURCE(job) (job)->stream, (job)->name, (job)->applicationName
/* These macros expand to several arguments with commas between them, so they fit only inside an
   argument list, and they take a pointer. */
#define TARGET(job) (job)->out, 0, (job)->name
/* The getters set the two texts, so they receive the addresses of the pointers. */
#define HEAD_OUT(h) \
  (h)->owner, (h)->lastModifiedBy, &(h)->modifiedDate, &(h)->helpText, &(h)->changeHistory, &(h)->properties
/* The writers only read the two texts and receive the pointers themselves, while the date and the
   properties are still passed by address. The order has to stay the same as in HEAD_OUT. */
#define HEAD_IN(h) \
  (h)->owner, (h)->lastModifiedBy, &(h)->modifiedDate, (h)->helpText, (h)->changeHistory, &(h)->properties

/* A form carries its fields and views with it, so they are read and written in the same two calls
   as the form. */
static uint32_t CopyForm(const Job* job, Head* head) {
  ZQCompoundFormInfo compound = {0};
  ZQPermissionList permissions = {0}, addPermissions = {0};
  ZQInternalIDList subAdmins = {0}, addSubAdmins = {0};
  ZQEntryListFieldList columns = {0};
  ZQSortList sort = {0};
  ZQIndexList indexes = {0}, addIndexes = {0};
  ZQArchiveInfo archive = {0};
  ZQAuditInfo audit = {0};
  /* This array and the numbers below own no memory. They need no starting value, because they are
     read only after the getter has succeeded. */
  char defaultVui[ZQ_NAME_SIZE];
  uint32_t nextFieldId, coreVersion, upgradeVersion;
  ZQFieldList fields = {0};
  ZQViewList views = {0};

  /* Several neighbours share a type, such as permissions and addPermissions, so swapping them
     would compile and write each list in the other's place. The NULL stands where the writer takes
     a version: the version written comes from the job, not from the source. */
  uint32_t result = GetSchemaFromXML(SOURCE(job), &compound, &permissions, &addPermissions, &subAdmins, &addSubAdmins,
                                     &columns, &sort, &indexes, &addIndexes, &archive, &audit, defaultVui, &nextFieldId,
                                     &coreVersion, &upgradeVersion, &fields, &views, HEAD_OUT(head), NULL, job->status);
  /* Any other result, a warning included, skips the writer and goes back to the caller unchanged. */
  if (result == ZQ_STATUS_OK) {
    result = SetSchemaToXML(TARGET(job), &compound, &permissions, &addPermissions, &subAdmins, &addSubAdmins, &columns,
                            &sort, &indexes, &addIndexes, &archive, &audit, defaultVui, &nextFieldId, &coreVersion,
                            &upgradeVersion, &fields, &views, HEAD_IN(head), &job->docVersion, job->status);
  }

  /* The writer reads the very structures that the getter filled, so they can be released only
     after both calls. */
  FreeZQCompoundFormInfo(&compound, 0);
  /* This call serves lists of several element types. Structures such as the field list have a call
     of their own, so a new part has to be paired with the right one. */
  FreeZQFlatList(&permissions, 0);
  FreeZQFlatList(&addPermissions, 0);
  FreeZQFlatList(&subAdmins, 0);
  FreeZQFlatList(&addSubAdmins, 0);
  FreeZQFlatList(&columns, 0);
  FreeZQFlatList(&sort, 0);
  FreeZQFlatList(&indexes, 0);
  FreeZQFlatList(&addIndexes, 0);
  FreeZQArchiveInfo(&archive, 0);
  FreeZQAuditInfo(&audit, 0);
  FreeZQFieldList(&fields, 0);
  FreeZQViewList(&views, 0);
  return result;
}

/* A field has no property list here, so head->properties stays empty and CopyObject has nothing to
   release in it. */
static uint32_t CopyField(const Job* job, Head* head) {
  uint32_t id, dataType, entryMode, createMode, option;
  ZQFieldMappingStruct mapping;
  ZQValueStruct defaultValue = {0};
  ZQPermissionList permissions = {0}, addPermissions = {0};
  ZQFieldLimitStruct limits = {0};
  ZQDisplayInstanceList instances = {0};

  /* The common parts are spelled out because HEAD_OUT and HEAD_IN would add the properties, an
     argument that these two functions do not take. */
  uint32_t result =
      GetFieldFromXML(SOURCE(job), &id, &mapping, &dataType, &entryMode, &createMode, &option, &defaultValue,
                      &permissions, &addPermissions, &limits, &instances, head->owner, head->lastModifiedBy,
                      &head->modifiedDate, &head->helpText, &head->changeHistory, NULL, job->status);
  if (result == ZQ_STATUS_OK) {
    result = SetFieldToXML(TARGET(job), &id, &mapping, &dataType, &entryMode, &createMode, &option, &defaultValue,
                           &permissions, &addPermissions, &limits, &instances, head->owner, head->lastModifiedBy,
                           &head->modifiedDate, head->helpText, head->changeHistory, &job->docVersion, job->status);
  }

  FreeZQValueStruct(&defaultValue, 0);
  FreeZQFlatList(&permissions, 0);
  FreeZQFlatList(&addPermissions, 0);
  FreeZQFieldLimitStruct(&limits, 0);
  FreeZQDisplayInstanceList(&instances, 0);
  return result;
}

/* Of the common parts only the date is filled. The others keep the zeros from CopyObject, so
   freeing them there does nothing. */
static uint32_t CopyVui(const Job* job, Head* head) {
  ZQViewList views = {0};
  ZQFieldList fields = {0};

  /* The views come before the fields here, the reverse of their order in the calls for a form. */
  uint32_t result = GetVUIFromXML(SOURCE(job), &views, &fields, &head->modifiedDate, NULL, job->status);
  if (result == ZQ_STATUS_OK) {
    result = SetVUIToXML(TARGET(job), &views, &fields, &head->modifiedDate, &job->docVersion, job->status);
  }

  FreeZQViewList(&views, 0);
  FreeZQFieldList(&fields, 0);
  return result;
}

static uint32_t CopyFilter(const Job* job, Head* head) {
  uint32_t order, executeOn, enabled, handlerOptions;
  ZQWorkflowConnectStruct forms = {0}, addForms = {0};
  ZQQualifierStruct runIf = {0};
  ZQFilterActionList ifActions = {0}, elseActions = {0};
  char handlerName[ZQ_NAME_SIZE];

  /* The two action lists have one type, so only their position tells the actions of the if branch
     from those of the else branch. The handler's options and name follow the common parts. */
  uint32_t result = GetFilterFromXML(SOURCE(job), &order, &forms, &addForms, &executeOn, &enabled, &runIf, &ifActions,
                                     &elseActions, HEAD_OUT(head), &handlerOptions, handlerName, NULL, job->status);
  if (result == ZQ_STATUS_OK) {
    result = SetFilterToXML(TARGET(job), &order, &forms, &addForms, &executeOn, &enabled, &runIf, &ifActions,
                            &elseActions, HEAD_IN(head), &handlerOptions, handlerName, &job->docVersion, job->status);
  }

  FreeZQWorkflowConnectStruct(&forms, 0);
  FreeZQWorkflowConnectStruct(&addForms, 0);
  FreeZQQualifierStruct(&runIf, 0);
  FreeZQFilterActionList(&ifActions, 0);
  FreeZQFilterActionList(&elseActions, 0);
  return result;
}

static uint32_t CopyEscalation(const Job* job, Head* head) {
  /* Takes the place of a filter's order and executeOn. Like them it is not cleared and has no call
     to free it. */
  ZQEscalationTimeStruct schedule;
  ZQWorkflowConnectStruct forms = {0}, addForms = {0};
  uint32_t enabled;
  ZQQualifierStruct runIf = {0};
  ZQFilterActionList ifActions = {0}, elseActions = {0};

  uint32_t result = GetEscalationFromXML(SOURCE(job), &schedule, &forms, &addForms, &enabled, &runIf, &ifActions,
                                         &elseActions, HEAD_OUT(head), NULL, job->status);
  if (result == ZQ_STATUS_OK) {
    result = SetEscalationToXML(TARGET(job), &schedule, &forms, &addForms, &enabled, &runIf, &ifActions, &elseActions,
                                HEAD_IN(head), &job->docVersion, job->status);
  }

  FreeZQWorkflowConnectStruct(&forms, 0);
  FreeZQWorkflowConnectStruct(&addForms, 0);
  FreeZQQualifierStruct(&runIf, 0);
  FreeZQFilterActionList(&ifActions, 0);
  FreeZQFilterActionList(&elseActions, 0);
  return result;
}

/* Differs from a filter in its groups, its two field ids and its support files. Its actions are of
   another type, with a free function of their own. */
static uint32_t CopyActiveLink(const Job* job, Head* head) {
  uint32_t order, executeOn, controlField, focusField, enabled, handlerOptions;
  ZQWorkflowConnectStruct forms = {0}, addForms = {0};
  ZQInternalIDList groups = {0}, addGroups = {0};
  ZQQualifierStruct runIf = {0};
  ZQActLinkActionList ifActions = {0}, elseActions = {0};
  ZQSupportFileList files = {0};
  char handlerName[ZQ_NAME_SIZE];

  /* The six numbers share one type, so the compiler would not notice if controlField and
     focusField changed places. */
  uint32_t result = GetActiveLinkFromXML(SOURCE(job), &order, &forms, &addForms, &groups, &addGroups, &executeOn,
                                         &controlField, &focusField, &enabled, &runIf, &ifActions, &elseActions, &files,
                                         HEAD_OUT(head), &handlerOptions, handlerName, NULL, job->status);
  if (result == ZQ_STATUS_OK) {
    result = SetActiveLinkToXML(TARGET(job), &order, &forms, &addForms, &groups, &addGroups, &executeOn, &controlField,
                                &focusField, &enabled, &runIf, &ifActions, &elseActions, &files, HEAD_IN(head),
                                &handlerOptions, handlerName, &job->docVersion, job->status);
  }

  FreeZQWorkflowConnectStruct(&forms, 0);
  FreeZQWorkflowConnectStruct(&addForms, 0);
  FreeZQFlatList(&groups, 0);
  FreeZQFlatList(&addGroups, 0);
  FreeZQQualifierStruct(&runIf, 0);
  FreeZQActLinkActionList(&ifActions, 0);
  FreeZQActLinkActionList(&elseActions, 0);
  FreeZQSupportFileList(&files, 0);
  return result;
}

static uint32_t CopyContainer(const Job* job, Head* head) {
  ZQPermissionList permissions = {0}, addPermissions = {0};
  ZQInternalIDList subAdmins = {0}, addSubAdmins = {0};
  ZQContainerOwnerList owners = {0}, addOwners = {0};
  /* Both texts start as NULL, so freeing them is harmless when the getter fails before it sets
     them. */
  char* label = NULL;
  char* description = NULL;
  uint32_t type;
  ZQReferenceList references = {0};

  uint32_t result =
      GetContainerFromXML(SOURCE(job), &permissions, &addPermissions, &subAdmins, &addSubAdmins, &owners, &addOwners,
                          &label, &description, &type, &references, HEAD_OUT(head), NULL, job->status);
  /* The getter took the addresses of label and description; the writer takes the pointers
     themselves. */
  if (result == ZQ_STATUS_OK) {
    result =
        SetContainerToXML(TARGET(job), &permissions, &addPermissions, &subAdmins, &addSubAdmins, &owners, &addOwners,
                          label, description, &type, &references, HEAD_IN(head), &job->docVersion, job->status);
  }

  FreeZQFlatList(&permissions, 0);
  FreeZQFlatList(&addPermissions, 0);
  FreeZQFlatList(&subAdmins, 0);
  FreeZQFlatList(&addSubAdmins, 0);
  FreeZQFlatList(&owners, 0);
  FreeZQFlatList(&addOwners, 0);
  free(label);
  free(description);
  FreeZQReferenceList(&references, 0);
  return result;
}

static uint32_t CopyMenu(const Job* job, Head* head) {
  uint32_t refresh;
  /* Cleared first, since it is freed even when the getter fails; refresh owns nothing and can stay
     unset. */
  ZQMenuStruct menu = {0};

  uint32_t result = GetMenuFromXML(SOURCE(job), &refresh, &menu, HEAD_OUT(head), NULL, job->status);
  if (result == ZQ_STATUS_OK) {
    result = SetMenuToXML(TARGET(job), &refresh, &menu, HEAD_IN(head), &job->docVersion, job->status);
  }

  FreeZQMenuStruct(&menu, 0);
  return result;
}

static uint32_t CopyDistributedMapping(const Job* job, Head* head) {
  /* Names of forms and of servers have different size limits, so each buffer must keep the
     constant of its own kind. */
  char fromForm[ZQ_NAME_SIZE], fromServer[ZQ_SERVER_NAME_SIZE], toForm[ZQ_NAME_SIZE], toServer[ZQ_SERVER_NAME_SIZE];
  /* Ten numbers of one type go through both calls, and only their order tells them apart. A new
     one has to be inserted at the same place in each call. */
  uint32_t enabled, update, transfer, mapType, returnMapType, isDefault, duplicates, patternMatch, required, retry;
  /* Five separate texts, each of which the getter may set or leave NULL, and each freed on its own
     below. */
  char* mapping = NULL;
  char* returnMapping = NULL;
  char* match = NULL;
  char* excluded = NULL;
  char* returnExcluded = NULL;

  uint32_t result =
      GetDSOMappingFromXML(SOURCE(job), fromForm, fromServer, toForm, toServer, &enabled, &update, &transfer, &mapType,
                           &returnMapType, &isDefault, &duplicates, &patternMatch, &required, &retry, &mapping,
                           &returnMapping, &match, &excluded, &returnExcluded, HEAD_OUT(head), NULL, job->status);
  if (result == ZQ_STATUS_OK) {
    result = SetDSOMappingToXML(TARGET(job), fromForm, fromServer, toForm, toServer, &enabled, &update, &transfer,
                                &mapType, &returnMapType, &isDefault, &duplicates, &patternMatch, &required, &retry,
                                mapping, returnMapping, match, excluded, returnExcluded, HEAD_IN(head),
                                &job->docVersion, job->status);
  }

  free(mapping);
  free(returnMapping);
  free(match);
  free(excluded);
  free(returnExcluded);
  return result;
}

static uint32_t CopyDistributedPool(const Job* job, Head* head) {
  uint32_t enabled, isDefault, threads, polling, interval;
  char* connection = NULL;

  /* The connection text stands in the middle of the numbers, by address here and by value in the
     writer. */
  uint32_t result = GetDSOPoolFromXML(SOURCE(job), &enabled, &isDefault, &threads, &connection, &polling, &interval,
                                      HEAD_OUT(head), NULL, job->status);
  if (result == ZQ_STATUS_OK) {
    result = SetDSOPoolToXML(TARGET(job), &enabled, &isDefault, &threads, connection, &polling, &interval,
                             HEAD_IN(head), &job->docVersion, job->status);
  }

  free(connection);
  return result;
}

/* The common parts come in another order for images, and differently in the getter and the writer,
   so the HEAD macros do not fit. Neither call takes a version. */
static uint32_t CopyImage(const Job* job, Head* head) {
  char* type = NULL;
  char* checksum = NULL;
  char* description = NULL;
  uint32_t size;
  void* bytes = NULL;

  uint32_t result = GetImageFromXML(SOURCE(job), &type, &size, &checksum, &head->modifiedDate, &description,
                                    head->owner, head->lastModifiedBy, &head->helpText, &head->changeHistory,
                                    &head->properties, &bytes, job->status);
  if (result == ZQ_STATUS_OK) {
    /* The getter gives size and bytes apart, and the writer wants them together. The buffer only
       borrows the bytes, which are therefore freed after the write. */
    const ZQAttachBuffer content = {size, bytes};
    result =
        SetImageToXML(TARGET(job), type, description, head->owner, head->lastModifiedBy, head->helpText,
                      head->changeHistory, &head->properties, checksum, &head->modifiedDate, &content, job->status);
  }

  free(type);
  free(checksum);
  free(description);
  free(bytes);
  return result;
}

/* Chooses the function by the type of the parsed item. A new kind needs a case here as well as its
   own function. */
static uint32_t CopyOfType(ZQParsedObjectType type, const Job* job, Head* head) {
  switch (type) {
    case ZQ_OBJECT_FORM:
      return CopyForm(job, head);
    case ZQ_OBJECT_FIELD:
      return CopyField(job, head);
    case ZQ_OBJECT_VUI:
      return CopyVui(job, head);
    case ZQ_OBJECT_FILTER:
      return CopyFilter(job, head);
    case ZQ_OBJECT_ESCALATION:
      return CopyEscalation(job, head);
    case ZQ_OBJECT_ACTIVE_LINK:
      return CopyActiveLink(job, head);
    case ZQ_OBJECT_CONTAINER:
      return CopyContainer(job, head);
    case ZQ_OBJECT_MENU:
      return CopyMenu(job, head);
    case ZQ_OBJECT_DISTRIBUTED_MAPPING:
      return CopyDistributedMapping(job, head);
    case ZQ_OBJECT_DISTRIBUTED_POOL:
      return CopyDistributedPool(job, head);
    case ZQ_OBJECT_IMAGE:
      return CopyImage(job, head);
    /* For a kind without a function nothing is written and no message is added to the status list,
       so the result is the only sign of it. */
    default:
      return ZQ_STATUS_WARNING;
  }
}

/* The item gives both the name to look up and the name to write, so the copy keeps its name. The
   stream, the item and the output document stay the caller's. */
uint32_t CopyObject(const ZQXMLParsedStream* stream, const ZQStructItem* item, const char* applicationName,
                    uint32_t docVersion, ZQXMLOutputDoc* out, ZQStatusList* status) {
  /* The values follow the order of the members in Job. Two neighbours are both plain texts, so
     reordering the structure could swap them without an error. */
  const Job job = {stream, item->name, applicationName, docVersion, out, status};
  /* The zeros let the cleanup below run for every kind, including those that fill only some parts
     or none. */
  Head head = {0};
  const uint32_t result = CopyOfType(item->objectType, &job, &head);
  /* Safe to release only now, because the writers read these parts inside CopyOfType. */
  free(head.helpText);
  free(head.changeHistory);
  FreeZQPropList(&head.properties, 0);
  return result;
}
