/* The parts of an active link. See structures.h for ownership and for the free and copy functions. */
#pragma once

#include "zqxml/actions.h"
#include "zqxml/lists.h"
#include "zqxml/ole.h"

ZQXML_BEGIN_DECLS

/* The bits of an active link's execute-on mask. */
enum {
  /* The values combine with |: a link that runs on button and on submit has 1 + 4 = 5. NONE has no
     bit, so it must be compared for equality, since a test with & can never find it. */
  ZQ_LINK_ON_NONE = 0,
  ZQ_LINK_ON_BUTTON = 1 << 0,
  ZQ_LINK_ON_RETURN = 1 << 1,
  ZQ_LINK_ON_SUBMIT = 1 << 2,
  ZQ_LINK_ON_MODIFY = 1 << 3,
  ZQ_LINK_ON_DISPLAY = 1 << 4,
  ZQ_LINK_ON_MODIFY_ALL = 1 << 5,
  ZQ_LINK_ON_MENU_OPEN = 1 << 6,
  ZQ_LINK_ON_MENU_CHOICE = 1 << 7,
  ZQ_LINK_ON_LOSE_FOCUS = 1 << 8,
  ZQ_LINK_ON_SET_DEFAULT = 1 << 9,
  ZQ_LINK_ON_QUERY = 1 << 10,
  ZQ_LINK_ON_AFTER_MODIFY = 1 << 11,
  ZQ_LINK_ON_AFTER_SUBMIT = 1 << 12,
  ZQ_LINK_ON_GAIN_FOCUS = 1 << 13,
  ZQ_LINK_ON_WINDOW_OPEN = 1 << 14,
  ZQ_LINK_ON_WINDOW_CLOSE = 1 << 15,
  ZQ_LINK_ON_UNDISPLAY = 1 << 16,
  ZQ_LINK_ON_COPY_SUBMIT = 1 << 17,
  ZQ_LINK_ON_WINDOW_LOADED = 1 << 18,
  ZQ_LINK_ON_INTERVAL = 1 << 19,
  ZQ_LINK_ON_EVENT = 1 << 20,
  ZQ_LINK_ON_TABLE_CONTENT_CHANGE = 1 << 21,
  ZQ_LINK_ON_HOVER_FIELD_LABEL = 1 << 22,
  ZQ_LINK_ON_HOVER_FIELD_DATA = 1 << 23,
  ZQ_LINK_ON_HOVER_FIELD = 1 << 24,
  ZQ_LINK_ON_EXPAND = 1 << 25,
  ZQ_LINK_ON_COLLAPSE = 1 << 26,
  ZQ_LINK_ON_DRAG = 1 << 27,
  ZQ_LINK_ON_DROP = 1 << 28,
};

/* The name is stored in place, but the value is a separate allocation that has to be released
   along with the parameter. */
typedef struct ZQMacroParm {
  char name[ZQ_NAME_SIZE];
  char* value;
} ZQMacroParm;

typedef struct ZQMacroParmList {
  uint32_t count;
  ZQMacroParm* items;
} ZQMacroParmList;

/* Carries its parameters as a count and a pointer of its own, the same pair that ZQMacroParmList
   wraps. The count must match the array whenever either is changed. */
typedef struct ZQMacroStruct {
  char macroName[ZQ_NAME_SIZE];
  char* macroText;
  uint32_t numParameters;
  ZQMacroParm* parameters;
} ZQMacroStruct;

enum {
  ZQ_FOCUS_UNCHANGED = 0,
  ZQ_FOCUS_SET_TO_FIELD = 1,
};

enum {
  ZQ_ACCESS_UNCHANGED = 0,
  ZQ_ACCESS_READ_ONLY = 1,
  ZQ_ACCESS_READ_WRITE = 2,
  ZQ_ACCESS_DISABLED = 3,
};

/* In a zeroed structure both focus and accessOption mean "unchanged", so a caller sets just the
   one it wants to alter. */
typedef struct ZQChangeFieldStruct {
  uint32_t option;
  uint32_t fieldId;
  char* menuNameReference;
  ZQPropList propertyList;
  uint32_t focus;        /* ZQ_FOCUS_... */
  uint32_t accessOption; /* ZQ_ACCESS_... */
} ZQChangeFieldStruct;

/* Zero is a real mode here, the dialog, and not an absent one. The list, detail and split variants
   have no common distance from their plain mode: MODIFY is 10 and MODIFY_LIST is 3, but
   MODIFY_DIRECT is 12 and MODIFY_DIRECT_LIST is 13. Compare with the names, never by adding an
   offset. */
enum {
  ZQ_WINDOW_DIALOG = 0,
  ZQ_WINDOW_SEARCH = 1,
  ZQ_WINDOW_SUBMIT = 2,
  ZQ_WINDOW_MODIFY_LIST = 3,
  ZQ_WINDOW_MODIFY_DETAIL = 4,
  ZQ_WINDOW_MODIFY_SPLIT = 5,
  ZQ_WINDOW_DISPLAY_LIST = 6,
  ZQ_WINDOW_DISPLAY_DETAIL = 7,
  ZQ_WINDOW_DISPLAY_SPLIT = 8,
  ZQ_WINDOW_REPORT = 9,
  ZQ_WINDOW_MODIFY = 10,
  ZQ_WINDOW_DISPLAY = 11,
  ZQ_WINDOW_MODIFY_DIRECT = 12,
  ZQ_WINDOW_MODIFY_DIRECT_LIST = 13,
  ZQ_WINDOW_MODIFY_DIRECT_DETAIL = 14,
  ZQ_WINDOW_MODIFY_DIRECT_SPLIT = 15,
  ZQ_WINDOW_DISPLAY_DIRECT = 16,
  ZQ_WINDOW_DISPLAY_DIRECT_LIST = 17,
  ZQ_WINDOW_DISPLAY_DIRECT_DETAIL = 18,
  ZQ_WINDOW_DISPLAY_DIRECT_SPLIT = 19,
  ZQ_WINDOW_POPUP = 20,
};

/* The names are stored in place, while the lists, the qualification, the message and the two
   strings can lead to further memory. Assigning one structure to another shares that memory, and
   freeing both would then release it twice; CopyZQOpenWindowStruct is there for duplicates. */
typedef struct ZQOpenWindowStruct {
  char serverName[ZQ_SERVER_NAME_SIZE];
  char formName[ZQ_NAME_SIZE];
  char viewLabel[ZQ_NAME_SIZE];
  uint8_t showCloseButton;
  ZQFieldAssignList inputFields;
  ZQFieldAssignList outputFields;
  uint32_t windowMode; /* ZQ_WINDOW_... */
  char* targetLocation;
  ZQQualifierStruct qualification;
  uint8_t noMatchContinue;
  uint8_t suppressEmptyList;
  ZQMessageStruct message;
  int32_t pollingInterval;
  char* reportString;
  ZQSortList sortList;
} ZQOpenWindowStruct;

/* A fixed 32-bit type, so the size of the tag in ZQActLinkActionStruct does not depend on what a
   compiler picks for an enum. */
typedef uint32_t ZQActLinkActionType;
enum {
  ZQ_LINK_ACTION_NONE = 0,
  ZQ_LINK_ACTION_MACRO = 1,
  ZQ_LINK_ACTION_SET_FIELDS = 2,
  ZQ_LINK_ACTION_RUN_PROCESS = 3,
  ZQ_LINK_ACTION_MESSAGE = 4,
  ZQ_LINK_ACTION_CHANGE_FIELD = 5,
  ZQ_LINK_ACTION_DDE = 6,
  ZQ_LINK_ACTION_PUSH_FIELDS = 7,
  ZQ_LINK_ACTION_SQL = 8,
  ZQ_LINK_ACTION_OLE_AUTOMATION = 9,
  ZQ_LINK_ACTION_OPEN_WINDOW = 10,
  ZQ_LINK_ACTION_COMMIT_CHANGES = 11,
  ZQ_LINK_ACTION_CLOSE_WINDOW = 12,
  ZQ_LINK_ACTION_CALL_GUIDE = 13,
  ZQ_LINK_ACTION_EXIT_GUIDE = 14,
  ZQ_LINK_ACTION_GOTO_GUIDE = 15,
  ZQ_LINK_ACTION_WAIT = 16,
  ZQ_LINK_ACTION_GOTO = 17,
  ZQ_LINK_ACTION_SERVICE = 18,
};

/* The action is the sole record of which union member is in use, so set both together. Changing it
   on a filled structure would make the bytes of one member be read as another, for example the
   characters of commitFormName as the label pointer. Free the old contents before reusing a
   structure for another action. ZQ_LINK_ACTION_NONE has no member. */
typedef struct ZQActLinkActionStruct {
  ZQActLinkActionType action;
  union {
    ZQMacroStruct macro;
    ZQSetFieldsStruct setFields;
    char* command; /* RUN_PROCESS */
    ZQMessageStruct message;
    ZQChangeFieldStruct changeField;
    ZQDDEStruct dde;
    ZQPushFieldsStruct pushFields;
    ZQSQLStruct sql;
    ZQOLEStruct oleAutomation;
    ZQOpenWindowStruct openWindow;
    /* Unlike command and the two labels, this text lies inside the union itself, so there is no
       pointer to free. */
    char commitFormName[ZQ_NAME_SIZE]; /* COMMIT_CHANGES */
    uint8_t closeAll;                  /* CLOSE_WINDOW, EXIT_GUIDE */
    ZQCallGuideStruct callGuide;
    char* label;               /* GOTO_GUIDE */
    char* continueButtonLabel; /* WAIT */
    /* Has a tag of its own, which decides how its value is to be read. */
    ZQGotoActionStruct gotoAction;
    ZQServiceStruct svcAction;
  };
} ZQActLinkActionStruct;

/* The actions lie one after another in a single block. To clear one of them, pass 0 as freeItself,
   because an element is not an allocation by itself. */
typedef struct ZQActLinkActionList {
  uint32_t count;
  ZQActLinkActionStruct* items;
} ZQActLinkActionList;

enum {
  ZQ_SUPPORT_FILE_NONE = 0,
  ZQ_SUPPORT_FILE_EXTERNAL_REPORT = 1,
};

/* A file attached to an active link. */
typedef struct ZQSupportFileStruct {
  uint32_t fileType; /* ZQ_SUPPORT_FILE_... */
  uint32_t fileId;
  uint32_t modifiedDate;
  /* Raw bytes whose length is contentSize. They may include zeros, so string functions do not fit. */
  uint8_t* content;
  uint32_t contentSize;
} ZQSupportFileStruct;

typedef struct ZQSupportFileList {
  uint32_t count;
  ZQSupportFileStruct* items;
} ZQSupportFileList;

/* Pass 0 as freeItself for a structure that is a local, a list element or a member of another one,
   and a nonzero value for one that has its own heap block. */
ZQXML_API void FreeZQActLinkActionStruct(ZQActLinkActionStruct* action, uint8_t freeItself);
ZQXML_API void FreeZQActLinkActionList(ZQActLinkActionList* list, uint8_t freeItself);
ZQXML_API void FreeZQMacroParm(ZQMacroParm* parameter, uint8_t freeItself);
ZQXML_API void FreeZQMacroParmList(ZQMacroParmList* list, uint8_t freeItself);
ZQXML_API void FreeZQOpenWindowStruct(ZQOpenWindowStruct* window, uint8_t freeItself);
ZQXML_API void FreeZQSupportFileStruct(ZQSupportFileStruct* file, uint8_t freeItself);
ZQXML_API void FreeZQSupportFileList(ZQSupportFileList* list, uint8_t freeItself);

ZQXML_API int32_t CopyZQActLinkActionStruct(ZQActLinkActionStruct* destination, const ZQActLinkActionStruct* source);
ZQXML_API int32_t CopyZQActLinkActionList(ZQActLinkActionList* destination, const ZQActLinkActionList* source);
ZQXML_API int32_t CopyZQMacroStruct(ZQMacroStruct* destination, const ZQMacroStruct* source);
ZQXML_API int32_t CopyZQOpenWindowStruct(ZQOpenWindowStruct* destination, const ZQOpenWindowStruct* source);
ZQXML_API int32_t CopyZQSupportFileStruct(ZQSupportFileStruct* destination, const ZQSupportFileStruct* source);
ZQXML_API int32_t CopyZQSupportFileList(ZQSupportFileList* destination, const ZQSupportFileList* source);

ZQXML_END_DECLS
