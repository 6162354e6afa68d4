/* The actions that active links, filters and escalations have in common. See structures.h for ownership and for the
 * free and copy functions. */
#pragma once

#include "zqxml/assignments.h"

ZQXML_BEGIN_DECLS

typedef struct ZQSetFieldsStruct {
  ZQFieldAssignList setFieldList;
  char sampleServer[ZQ_SERVER_NAME_SIZE];
  char sampleForm[ZQ_NAME_SIZE];
} ZQSetFieldsStruct;

typedef struct ZQPushFieldStruct {
  ZQAssignFieldStruct target; /* The field that receives the value. */
  ZQAssignStruct value;
} ZQPushFieldStruct;

typedef struct ZQPushFieldList {
  uint32_t count;
  ZQPushFieldStruct* items;
} ZQPushFieldList;

typedef struct ZQPushFieldsStruct {
  ZQPushFieldList pushFieldList;
  char sampleServer[ZQ_SERVER_NAME_SIZE];
  char sampleForm[ZQ_NAME_SIZE];
} ZQPushFieldsStruct;

/* Filters and escalations use only the first three. */
enum {
  ZQ_MESSAGE_TYPE_NOTE = 0,
  ZQ_MESSAGE_TYPE_WARNING = 1,
  ZQ_MESSAGE_TYPE_ERROR = 2,
  ZQ_MESSAGE_TYPE_PROMPT = 5,
  ZQ_MESSAGE_TYPE_ACCESSIBILITY = 6,
  ZQ_MESSAGE_TYPE_TOOLTIP = 7,
};

typedef struct ZQMessageStruct {
  uint32_t messageType; /* ZQ_MESSAGE_TYPE_... */
  int32_t messageNum;
  char* messageText;
  uint8_t usePromptPane; /* Active links only. */
} ZQMessageStruct;

typedef struct ZQSQLStruct {
  char serverName[ZQ_SERVER_NAME_SIZE];
  char* sqlCommand;
} ZQSQLStruct;

typedef struct ZQCallGuideStruct {
  char serverName[ZQ_SERVER_NAME_SIZE];
  char guideName[ZQ_NAME_SIZE];
  uint32_t guideMode;
  uint32_t loopTableFieldId;
  ZQFieldAssignList inputFields; /* Documents carry neither of the two lists. */
  ZQFieldAssignList outputFields;
  char sampleServer[ZQ_SERVER_NAME_SIZE];
  char sampleGuide[ZQ_NAME_SIZE];
} ZQCallGuideStruct;

/* Has the size of ZQCallGuideStruct and its lists in the same places, so the same functions free and copy it. */
typedef struct ZQServiceStruct {
  char svcServer[ZQ_SERVER_NAME_SIZE];
  char svcSchema[ZQ_NAME_SIZE];
  int32_t svcRqstIdMap;
  ZQFieldAssignList inputFields;
  ZQFieldAssignList outputFields;
  char svcSampleServer[ZQ_SERVER_NAME_SIZE];
  char svcSampleSchema[ZQ_NAME_SIZE];
} ZQServiceStruct;

enum {
  ZQ_GOTO_NONE = 0,
  ZQ_GOTO_FIELD_ID = 1,
  ZQ_GOTO_ABSOLUTE_ORDER = 2,
  ZQ_GOTO_OFFSET_FORWARD = 3,
  ZQ_GOTO_OFFSET_BACKWARD = 4,
};

typedef struct ZQGotoActionStruct {
  uint32_t tag;   /* ZQ_GOTO_... */
  uint32_t value; /* A field id or an execution order. */
} ZQGotoActionStruct;

ZQXML_API void FreeZQPushFieldList(ZQPushFieldList* list, uint8_t freeItself);

/* Takes a ZQSQLStruct or a ZQAssignSQLStruct. A structure that stays loses its server name too. */
ZQXML_API void FreeZQSQLStruct(void* sql, uint8_t freeItself);

/* Takes a ZQCallGuideStruct or a ZQServiceStruct. A structure that stays is all zero. */
ZQXML_API void FreeZQCallGuideStruct(void* call, uint8_t freeItself);

ZQXML_API int32_t CopyZQPushFieldStruct(ZQPushFieldStruct* destination, const ZQPushFieldStruct* source);
ZQXML_API int32_t CopyZQPushFieldList(ZQPushFieldList* destination, const ZQPushFieldList* source);
ZQXML_API int32_t CopyZQMessageStruct(ZQMessageStruct* destination, const ZQMessageStruct* source);
ZQXML_API int32_t CopyZQSQLStruct(ZQSQLStruct* destination, const ZQSQLStruct* source);

/* Takes two ZQCallGuideStruct or two ZQServiceStruct. */
ZQXML_API int32_t CopyZQCallGuideStruct(void* destination, const void* source);

ZQXML_END_DECLS
