/* The parts of filters and escalations. See structures.h for ownership and for the free and copy functions. */
#pragma once

#include "zqxml/actions.h"
#include "zqxml/lists.h"

ZQXML_BEGIN_DECLS

/* The bits of a filter's execute-on mask. */
enum {
  ZQ_FILTER_ON_NONE = 0,
  ZQ_FILTER_ON_GET_ENTRY = 1 << 0,
  ZQ_FILTER_ON_MODIFY = 1 << 1,
  ZQ_FILTER_ON_SUBMIT = 1 << 2,
  ZQ_FILTER_ON_DELETE = 1 << 3,
  ZQ_FILTER_ON_MERGE = 1 << 4,
  ZQ_FILTER_ON_GUIDE = 1 << 5,
  ZQ_FILTER_ON_SERVICE = 1 << 6,
};

typedef struct ZQNotifyMailOptions {
  char* from;
  char* replyTo;
  char* cc;
  char* bcc;
  char* organization;
  char* mailboxName;
  char* headerTemplate;
  char* footerTemplate;
  char* contentTemplate;
} ZQNotifyMailOptions;

/* The fields that a notification includes. */
enum {
  ZQ_NOTIFY_FIELDS_NONE = 0,
  ZQ_NOTIFY_FIELDS_ALL = 1,
  ZQ_NOTIFY_FIELDS_SELECTED = 2,
  ZQ_NOTIFY_FIELDS_CHANGED = 3,
};

typedef struct ZQNotifyStruct {
  char* user;
  char* notifyText;
  uint32_t priority;
  uint32_t mechanism;
  uint32_t mechanismXRef;
  char* subject;
  uint32_t fieldIncludeType; /* ZQ_NOTIFY_FIELDS_... */
  ZQInternalIDList fieldIds; /* Owned whatever the include type. */
  uint32_t behavior;
  uint32_t permission;
  ZQNotifyMailOptions* mailOptions; /* Null without mail settings. */
} ZQNotifyStruct;

typedef uint32_t ZQFilterActionType;
enum {
  ZQ_FILTER_ACTION_NONE = 0,
  ZQ_FILTER_ACTION_NOTIFY = 1,
  ZQ_FILTER_ACTION_MESSAGE = 2,
  ZQ_FILTER_ACTION_LOG_TO_FILE = 3,
  ZQ_FILTER_ACTION_SET_FIELDS = 4,
  ZQ_FILTER_ACTION_RUN_PROCESS = 5,
  ZQ_FILTER_ACTION_PUSH_FIELDS = 6,
  ZQ_FILTER_ACTION_SQL = 7,
  ZQ_FILTER_ACTION_GOTO = 8,
  ZQ_FILTER_ACTION_CALL_GUIDE = 9,
  ZQ_FILTER_ACTION_EXIT_GUIDE = 10,
  ZQ_FILTER_ACTION_GOTO_GUIDE = 11,
  ZQ_FILTER_ACTION_SERVICE = 12,
};

typedef struct ZQFilterActionStruct {
  ZQFilterActionType action;
  union {
    ZQNotifyStruct notify;
    ZQMessageStruct message;
    char* logFileName;
    ZQSetFieldsStruct setFields;
    char* command; /* RUN_PROCESS */
    ZQPushFieldsStruct pushFields;
    ZQSQLStruct sql;
    ZQGotoActionStruct gotoAction;
    ZQCallGuideStruct callGuide;
    uint8_t closeAll; /* EXIT_GUIDE */
    char* label;      /* GOTO_GUIDE */
    ZQServiceStruct svcAction;
  };
} ZQFilterActionStruct;

typedef struct ZQFilterActionList {
  uint32_t count;
  ZQFilterActionStruct* items;
} ZQFilterActionList;

ZQXML_API void FreeZQFilterActionStruct(ZQFilterActionStruct* action, uint8_t freeItself);
ZQXML_API void FreeZQFilterActionList(ZQFilterActionList* list, uint8_t freeItself);

/* Takes the address of the pointer, which becomes null when the options themselves are released. */
ZQXML_API void FreeZQNotifyMailOptions(ZQNotifyMailOptions** options, uint8_t freeItself);

ZQXML_API int32_t CopyZQFilterActionStruct(ZQFilterActionStruct* destination, const ZQFilterActionStruct* source);
ZQXML_API int32_t CopyZQFilterActionList(ZQFilterActionList* destination, const ZQFilterActionList* source);
ZQXML_API int32_t CopyZQNotifyStruct(ZQNotifyStruct* destination, const ZQNotifyStruct* source);

ZQXML_END_DECLS
