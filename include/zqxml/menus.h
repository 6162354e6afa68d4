/* Menus. See structures.h for ownership and for the free and copy functions. */
#pragma once

#include "zqxml/entries.h"
#include "zqxml/qualifications.h"

ZQXML_BEGIN_DECLS

typedef struct ZQMenuStruct ZQMenuStruct;

/* When a client fetches a menu's items anew. */
enum {
  ZQ_REFRESH_ON_FORM_CONNECT = 1,
  ZQ_REFRESH_ON_FORM_OPEN = 2,
  ZQ_REFRESH_EVERY_15_MINUTES = 3,
};

enum {
  ZQ_MENU_ITEM_NONE = 0,
  ZQ_MENU_ITEM_VALUE = 1,
  ZQ_MENU_ITEM_CHILD_MENU = 2,
};

typedef struct ZQCharMenuItem {
  char label[ZQ_NAME_SIZE];
  uint32_t itemType; /* ZQ_MENU_ITEM_... */
  union {
    char* value;
    ZQMenuStruct* childMenu;
  };
} ZQCharMenuItem;

typedef struct ZQCharMenuItemList {
  uint32_t count;
  ZQCharMenuItem* items;
} ZQCharMenuItemList;

/* The levels of labels that a query menu or SQL menu can have. A level without a label holds 0. */
enum { ZQ_MENU_LEVELS = 5 };

typedef struct ZQQueryMenu {
  char formName[ZQ_NAME_SIZE];
  char serverName[ZQ_SERVER_NAME_SIZE];
  ZQQualifierStruct qualifier;
  uint32_t menuLabelFieldID[ZQ_MENU_LEVELS];
  uint32_t menuValueFieldID;
  uint8_t sortOnLabel;
  char sampleForm[ZQ_NAME_SIZE];
  char sampleServer[ZQ_SERVER_NAME_SIZE];
} ZQQueryMenu;

enum {
  ZQ_FILE_LOCATION_SERVER = 1,
  ZQ_FILE_LOCATION_CLIENT = 2,
};

typedef struct ZQFileMenu {
  uint32_t fileLocation; /* ZQ_FILE_LOCATION_... */
  char* fileName;
} ZQFileMenu;

typedef struct ZQSQLMenu {
  char serverName[ZQ_SERVER_NAME_SIZE];
  char* sqlCommand;
  int32_t menuLabelDBColumnIndex[ZQ_MENU_LEVELS];
  int32_t menuValueDBColIndex;
} ZQSQLMenu;

/* Documents do not carry this kind of menu: it is only freed and copied. */
typedef struct ZQMenuKind5Struct {
  char name[ZQ_NAME_SIZE];
  ZQFieldValueList firstValues;
  ZQFieldValueList secondValues;
  ZQQualifierList qualifiers;
  char* firstText;
  char* secondText;
} ZQMenuKind5Struct;

/* The forms that a data dictionary menu lists. */
enum {
  ZQ_DICTIONARY_FORMS_ALL = 0,
  ZQ_DICTIONARY_FORMS_REGULAR = 1,
  ZQ_DICTIONARY_FORMS_JOIN = 2,
  ZQ_DICTIONARY_FORMS_VIEW = 3,
  ZQ_DICTIONARY_FORMS_DIALOG = 6,
  ZQ_DICTIONARY_FORMS_VENDOR = 8,
  ZQ_DICTIONARY_FORMS_MULTI_FORM_SEARCH = 9,
};

typedef struct ZQDictionaryFormItem {
  uint32_t formType; /* ZQ_DICTIONARY_FORMS_... */
  uint8_t includeHidden;
} ZQDictionaryFormItem;

/* The fields that a data dictionary menu lists. */
enum {
  ZQ_DICTIONARY_FIELDS_DATA = 1 << 0,
  ZQ_DICTIONARY_FIELDS_TRIM = 1 << 1,
  ZQ_DICTIONARY_FIELDS_CONTROL = 1 << 2,
  ZQ_DICTIONARY_FIELDS_PAGE = 1 << 3,
  ZQ_DICTIONARY_FIELDS_PAGE_HOLDER = 1 << 4,
  ZQ_DICTIONARY_FIELDS_TABLE = 1 << 5,
  ZQ_DICTIONARY_FIELDS_COLUMN = 1 << 6,
  ZQ_DICTIONARY_FIELDS_ATTACHMENT = 1 << 7,
  ZQ_DICTIONARY_FIELDS_ATTACHMENT_POOL = 1 << 8,
};

typedef struct ZQDictionaryFieldItem {
  uint32_t fieldType; /* ZQ_DICTIONARY_FIELDS_... bits */
  char formName[ZQ_NAME_SIZE];
} ZQDictionaryFieldItem;

enum {
  ZQ_NAME_TYPE_DATABASE = 0,
  ZQ_NAME_TYPE_LOCAL = 1,
  ZQ_NAME_TYPE_IDENTIFIER = 2,
};

enum {
  ZQ_VALUE_FORMAT_NONE = 0,
  ZQ_VALUE_FORMAT_IDENTIFIER = 1,
  ZQ_VALUE_FORMAT_NAME = 2,
  ZQ_VALUE_FORMAT_NAME_QUOTES = 3,
  ZQ_VALUE_FORMAT_NAME_DOLLAR_SIGNS = 4,
  ZQ_VALUE_FORMAT_ID_NAME = 5,
  ZQ_VALUE_FORMAT_LOCAL = 6,
  ZQ_VALUE_FORMAT_LOCAL_QUOTES = 7,
  ZQ_VALUE_FORMAT_LOCAL_DOLLAR_SIGNS = 8,
  ZQ_VALUE_FORMAT_ID_LOCAL = 9,
  ZQ_VALUE_FORMAT_NAME_LOCAL = 10,
  ZQ_VALUE_FORMAT_LOCAL_NAME = 11,
};

enum {
  ZQ_DICTIONARY_ITEM_NONE = 0,
  ZQ_DICTIONARY_ITEM_FORM = 1,
  ZQ_DICTIONARY_ITEM_FIELD = 2,
};

typedef struct ZQDataDictionaryMenu {
  char serverName[ZQ_SERVER_NAME_SIZE];
  uint32_t nameType;    /* ZQ_NAME_TYPE_... */
  uint32_t valueFormat; /* ZQ_VALUE_FORMAT_... */
  uint32_t itemKind;    /* ZQ_DICTIONARY_ITEM_... */
  union {
    ZQDictionaryFormItem formItem;
    ZQDictionaryFieldItem fieldItem;
  };
} ZQDataDictionaryMenu;

typedef uint32_t ZQMenuType;
enum {
  ZQ_MENU_NONE = 0,
  ZQ_MENU_CHARACTER = 1,
  ZQ_MENU_QUERY = 2,
  ZQ_MENU_FILE = 3,
  ZQ_MENU_SQL = 4,
  ZQ_MENU_KIND_5 = 5,
  ZQ_MENU_DATA_DICTIONARY = 6,
};

struct ZQMenuStruct {
  ZQMenuType menuType;
  union {
    ZQCharMenuItemList characterMenu;
    ZQQueryMenu queryMenu;
    ZQFileMenu fileMenu;
    ZQSQLMenu sqlMenu;
    ZQMenuKind5Struct kind5Menu;
    ZQDataDictionaryMenu dataDictionaryMenu;
  };
};

ZQXML_API void FreeZQMenuStruct(ZQMenuStruct* menu, uint8_t freeItself);
ZQXML_API void FreeZQCharMenuItem(ZQCharMenuItem* item, uint8_t freeItself);
ZQXML_API void FreeZQCharMenuItemList(ZQCharMenuItemList* list, uint8_t freeItself);
ZQXML_API void FreeZQMenuKind5Struct(ZQMenuKind5Struct* menu, uint8_t freeItself);

/* For character menus only: what a menu of another type owns is not released. */
ZQXML_API void FreeZQCharacterMenu(ZQMenuStruct* menu, uint8_t freeItself);

/* These two also fail, with ZQ_MSG_BAD_MENU_TYPE or ZQ_MSG_BAD_MENU_ITEM_TYPE, on an unknown type at any depth. */
ZQXML_API int32_t CopyZQMenuStruct(ZQMenuStruct* destination, const ZQMenuStruct* source);
ZQXML_API int32_t CopyZQCharMenuItem(ZQCharMenuItem* destination, const ZQCharMenuItem* source);

ZQXML_END_DECLS
