/* The fields of a form. See structures.h for ownership and for the free and copy functions. */
#pragma once

#include "zqxml/field_limits.h"

ZQXML_BEGIN_DECLS

/* The field of a member form that a join form's field shows. */
typedef struct ZQJoinMapping {
  uint32_t formIndex;
  uint32_t fieldId;
} ZQJoinMapping;

/* The column behind a field of a view form or vendor form. */
typedef struct ZQColumnMapping {
  char fieldName[ZQ_NAME_SIZE];
} ZQColumnMapping;

enum {
  ZQ_FIELD_MAPPING_NONE = 0,
  ZQ_FIELD_MAPPING_REGULAR = 1,
  ZQ_FIELD_MAPPING_JOIN = 2,
  ZQ_FIELD_MAPPING_VIEW = 3,
  ZQ_FIELD_MAPPING_VENDOR = 4,
};

/* Where a field's data lives. Owns nothing. */
typedef struct ZQFieldMappingStruct {
  uint32_t fieldType; /* ZQ_FIELD_MAPPING_... */
  union {
    ZQJoinMapping join;
    ZQColumnMapping view;
    ZQColumnMapping vendor;
  };
} ZQFieldMappingStruct;

/* How a field looks in one view. */
typedef struct ZQDisplayInstance {
  uint32_t viewId;
  ZQPropList displayProperties;
} ZQDisplayInstance;

typedef struct ZQDisplayInstanceList {
  ZQPropList commonProperties; /* Those that hold in every view. */
  uint32_t count;
  ZQDisplayInstance* items;
} ZQDisplayInstanceList;

enum {
  ZQ_ENTRY_MODE_REQUIRED = 1,
  ZQ_ENTRY_MODE_OPTIONAL = 2,
  ZQ_ENTRY_MODE_SYSTEM = 3,
  ZQ_ENTRY_MODE_DISPLAY_ONLY = 4,
};

enum {
  ZQ_CREATE_MODE_OPEN = 1,
  ZQ_CREATE_MODE_PROTECTED = 2,
};

/* AUDIT and COPY are bits, and combine with at most one of the log keys. */
enum {
  ZQ_FIELD_OPTION_NONE = 0,
  ZQ_FIELD_OPTION_AUDIT = 1,
  ZQ_FIELD_OPTION_COPY = 2,
  ZQ_FIELD_OPTION_LOG_KEY_1 = 4,
  ZQ_FIELD_OPTION_LOG_KEY_2 = 8,
  ZQ_FIELD_OPTION_LOG_KEY_3 = 12,
  ZQ_FIELD_OPTION_MASK = 15,
};

typedef struct ZQFieldStruct {
  uint32_t fieldId;
  char fieldName[ZQ_NAME_SIZE];
  uint32_t modifiedDate; /* Seconds since 1970-01-01 00:00 UTC. */
  ZQFieldMappingStruct fieldMapping;
  ZQDataType dataType;
  uint32_t entryMode;   /* ZQ_ENTRY_MODE_... */
  uint32_t createMode;  /* ZQ_CREATE_MODE_... */
  uint32_t fieldOption; /* ZQ_FIELD_OPTION_... */
  ZQValueStruct defaultValue;
  ZQPermissionList permissions;
  ZQPermissionList addPermissions;
  ZQFieldLimitStruct limits;
  ZQDisplayInstanceList displayInstanceList;
  char owner[ZQ_NAME_SIZE];
  char lastModifiedBy[ZQ_NAME_SIZE];
  char* helpText;
  char* changeHistory; /* In the server's diary encoding. */
  ZQPropList objectProperties;
} ZQFieldStruct;

typedef struct ZQFieldList {
  uint32_t count;
  ZQFieldStruct* items;
} ZQFieldList;

ZQXML_API void FreeZQFieldStruct(ZQFieldStruct* field, uint8_t freeItself);
ZQXML_API void FreeZQFieldList(ZQFieldList* list, uint8_t freeItself);
ZQXML_API void FreeZQDisplayInstance(ZQDisplayInstance* instance, uint8_t freeItself);
ZQXML_API void FreeZQDisplayInstanceList(ZQDisplayInstanceList* list, uint8_t freeItself);

/* With these two, a null source leaves the destination as it is. */
ZQXML_API int32_t CopyZQFieldStruct(ZQFieldStruct* destination, const ZQFieldStruct* source);
ZQXML_API int32_t CopyZQFieldList(ZQFieldList* destination, const ZQFieldList* source);

ZQXML_API int32_t CopyZQDisplayInstance(ZQDisplayInstance* destination, const ZQDisplayInstance* source);
ZQXML_API int32_t CopyZQDisplayInstanceList(ZQDisplayInstanceList* destination, const ZQDisplayInstanceList* source);

ZQXML_END_DECLS
