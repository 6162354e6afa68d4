/* Lists that name objects. See structures.h for ownership and for the free and copy functions. */
#pragma once

#include "zqxml/lists.h"

ZQXML_BEGIN_DECLS

/* The kind of an object. APPLICATION occurs only in selections. */
typedef uint32_t ZQParsedObjectType;
enum {
  ZQ_OBJECT_NONE = 0,
  ZQ_OBJECT_FORM = 0x40000001,
  ZQ_OBJECT_FILTER = 0x40000005,
  ZQ_OBJECT_ACTIVE_LINK = 0x40000006,
  ZQ_OBJECT_MENU = 0x40000008,
  ZQ_OBJECT_ESCALATION = 0x40000009,
  ZQ_OBJECT_DISTRIBUTED_MAPPING = 0x4000000A,
  ZQ_OBJECT_CONTAINER = 0x4000000C,
  ZQ_OBJECT_DISTRIBUTED_POOL = 0x4000000D,
  ZQ_OBJECT_VUI = 0x4000000E,
  ZQ_OBJECT_FIELD = 0x4000000F,
  ZQ_OBJECT_APPLICATION = 0x40000010,
  ZQ_OBJECT_IMAGE = 0x40000011,
  ZQ_OBJECT_FORM_DATA = 0x4000001E,
  ZQ_OBJECT_LOCK_BLOCK = 0x4000001F,
};

#define ZQ_NO_SUB_TYPE UINT32_MAX

typedef struct ZQObjectNameEntry ZQObjectNameEntry;

/* The objects of a document or of a lock block. */
typedef struct ZQObjectNameList {
  uint32_t count;
  ZQObjectNameEntry* items;
} ZQObjectNameList;

struct ZQObjectNameEntry {
  ZQParsedObjectType objectType;
  uint32_t subType; /* A container's type, what a lock block states for its object, or ZQ_NO_SUB_TYPE. */
  char name[ZQ_NAME_SIZE];
  char applicationName[ZQ_NAME_SIZE];
  ZQObjectNameList children;
};

typedef struct ZQStructItem {
  ZQParsedObjectType objectType;
  char name[ZQ_NAME_SIZE];
  ZQNameList subNames; /* The views of a VUI. */
} ZQStructItem;

/* The objects to parse (empty for all), or those that were parsed. */
typedef struct ZQStructItemList {
  uint32_t count;
  ZQStructItem* items;
} ZQStructItemList;

enum {
  ZQ_WORKFLOW_CONNECT_NONE = 0,
  ZQ_WORKFLOW_CONNECT_FORM_LIST = 1,
};

/* The forms that a filter, active link or escalation is attached to. */
typedef struct ZQWorkflowConnectStruct {
  uint32_t type;        /* ZQ_WORKFLOW_CONNECT_... */
  ZQNameList* formList; /* Owned only under ZQ_WORKFLOW_CONNECT_FORM_LIST. */
} ZQWorkflowConnectStruct;

ZQXML_API void FreeZQObjectNameEntry(ZQObjectNameEntry* entry, uint8_t freeItself);
ZQXML_API void FreeZQObjectNameList(ZQObjectNameList* list, uint8_t freeItself);
ZQXML_API void FreeZQStructItemList(ZQStructItemList* list, uint8_t freeItself);
ZQXML_API void FreeZQWorkflowConnectStruct(ZQWorkflowConnectStruct* connection, uint8_t freeItself);

ZQXML_API int32_t CopyZQObjectNameEntry(ZQObjectNameEntry* destination, const ZQObjectNameEntry* source);
ZQXML_API int32_t CopyZQWorkflowConnectStruct(ZQWorkflowConnectStruct* destination,
                                              const ZQWorkflowConnectStruct* source);

/* Unless it is empty, the copy has zeroed spare entries up to the next multiple of 10 above its count. */
ZQXML_API int32_t CopyZQObjectNameList(ZQObjectNameList* destination, const ZQObjectNameList* source);

ZQXML_END_DECLS
