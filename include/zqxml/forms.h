/* The parts of a form. See structures.h for ownership and for the free and copy functions. */
#pragma once

#include "zqxml/fields.h"
#include "zqxml/schedules.h"

/* Holds the parts of a form other than its fields: layouts, indexes, archive and audit settings,
   and what a join, view or vendor form is built on. ZQArchiveInfo and ZQCompoundFormInfo each keep
   a union whose live member follows from a type code, read as bits in the first and as a plain
   value in the second. */
ZQXML_BEGIN_DECLS

enum {
  ZQ_VUI_TYPE_NONE = 0,
  ZQ_VUI_TYPE_WINDOWS = 1,
  ZQ_VUI_TYPE_WEB = 2,
  ZQ_VUI_TYPE_WEB_FIXED_POSITION = 3,
  ZQ_VUI_TYPE_WIRELESS = 4,
};

/* A view (VUI): one layout of a form. */
typedef struct ZQViewStruct {
  uint32_t viewId;
  char viewName[ZQ_NAME_SIZE];
  /* Unsigned, so the 32 bits last until the year 2106; a signed copy would turn negative in 2038. */
  uint32_t modifiedDate; /* Seconds since 1970-01-01 00:00 UTC. */
  ZQPropList properties;
  char owner[ZQ_NAME_SIZE];
  char locale[ZQ_LOCALE_SIZE];
  uint32_t vuiType; /* ZQ_VUI_TYPE_... */
  char lastModifiedBy[ZQ_NAME_SIZE];
  char* helpText;
  char* changeHistory; /* In the server's diary encoding. */
  ZQPropList objectProperties;
} ZQViewStruct;

typedef struct ZQViewList {
  uint32_t count;
  ZQViewStruct* items;
} ZQViewList;

enum { ZQ_MAX_INDEX_FIELDS = 16 };

typedef struct ZQIndexStruct {
  /* How many leading places of fieldIds are in use, at most ZQ_MAX_INDEX_FIELDS. With 2, only
     fieldIds[0] and fieldIds[1] count. Check the number before looping, as the array cannot grow. */
  uint32_t numFields;
  uint32_t fieldIds[ZQ_MAX_INDEX_FIELDS];
  uint8_t unique;
  char indexName[ZQ_NAME_SIZE];
} ZQIndexStruct;

/* Freed with FreeZQFlatList. */
typedef struct ZQIndexList {
  uint32_t count;
  ZQIndexStruct* items;
} ZQIndexList;

/* Bits of an archive type. Either bit of TO_FILE is enough, but TO_FORM overrides both. */
enum {
  ZQ_ARCHIVE_NONE = 0,
  ZQ_ARCHIVE_TO_FORM = 1,
  /* The value is 12, so test it with & and not with ==: a type of 8 gives 8 & 12 = 8 and means a
     file. Test TO_FORM first, because 5 has a file bit too but means a form. */
  ZQ_ARCHIVE_TO_FILE = 4 | 8,
};

typedef struct ZQArchiveInfo {
  uint32_t enabled;
  uint32_t archiveType; /* ZQ_ARCHIVE_... bits */
  /* The form name lies in the record itself, while the file name is a pointer in the same bytes.
     Reading fileName for an archive to a form would take the letters of the name for an address. */
  union {
    char formName[ZQ_NAME_SIZE];
    char* fileName;
  };
  uint32_t daysOfMonth; /* These four as in ZQTimePattern. */
  uint32_t daysOfWeek;
  uint32_t hoursOfDay;
  uint32_t minute;
  /* Stands outside the union, so it is there whatever the archive type. */
  ZQQualifierStruct queryQualification;
  char fromForm[ZQ_NAME_SIZE];
} ZQArchiveInfo;

typedef struct ZQAuditInfo {
  uint32_t enabled;
  uint32_t style;
  char formName[ZQ_NAME_SIZE];
  ZQQualifierStruct queryQualification;
  uint32_t auditMask;
} ZQAuditInfo;

enum {
  ZQ_JOIN_INNER = 0,
  ZQ_JOIN_OUTER = 1,
};

typedef struct ZQJoinForm {
  char memberA[ZQ_NAME_SIZE]; /* The primary form. */
  char memberB[ZQ_NAME_SIZE];
  ZQQualifierStruct joinQualifier;
  uint32_t joinOption; /* ZQ_JOIN_... */
} ZQJoinForm;

typedef struct ZQViewForm {
  char tableName[ZQ_TABLE_NAME_SIZE];
  char keyFieldName[ZQ_NAME_SIZE];
} ZQViewForm;

typedef struct ZQVendorForm {
  char vendorName[ZQ_NAME_SIZE];
  char tableName[ZQ_TABLE_NAME_SIZE];
} ZQVendorForm;

enum {
  ZQ_FORM_TYPE_NONE = 0,
  ZQ_FORM_TYPE_REGULAR = 1,
  ZQ_FORM_TYPE_JOIN = 2,
  ZQ_FORM_TYPE_VIEW = 3,
  ZQ_FORM_TYPE_DIALOG = 4,
  ZQ_FORM_TYPE_VENDOR = 5,
};

typedef struct ZQCompoundFormInfo {
  /* Only JOIN, VIEW and VENDOR have a union member; for the other types the union means nothing.
     Free a join before changing its type, or joinQualifier can no longer be found. */
  uint32_t formType; /* ZQ_FORM_TYPE_... */
  union {
    ZQJoinForm join;
    ZQViewForm view;
    ZQVendorForm vendor;
  };
} ZQCompoundFormInfo;

ZQXML_API void FreeZQViewStruct(ZQViewStruct* view, uint8_t freeItself);
ZQXML_API void FreeZQViewList(ZQViewList* list, uint8_t freeItself);
ZQXML_API void FreeZQArchiveInfo(ZQArchiveInfo* archive, uint8_t freeItself);
ZQXML_API void FreeZQAuditInfo(ZQAuditInfo* audit, uint8_t freeItself);
ZQXML_API void FreeZQCompoundFormInfo(ZQCompoundFormInfo* form, uint8_t freeItself);

ZQXML_API int32_t CopyZQViewStruct(ZQViewStruct* destination, const ZQViewStruct* source);
ZQXML_API int32_t CopyZQViewList(ZQViewList* destination, const ZQViewList* source);
ZQXML_API int32_t CopyZQIndexList(ZQIndexList* destination, const ZQIndexList* source);
ZQXML_API int32_t CopyZQArchiveInfo(ZQArchiveInfo* destination, const ZQArchiveInfo* source);
ZQXML_API int32_t CopyZQAuditInfo(ZQAuditInfo* destination, const ZQAuditInfo* source);
ZQXML_API int32_t CopyZQCompoundFormInfo(ZQCompoundFormInfo* destination, const ZQCompoundFormInfo* source);

ZQXML_END_DECLS
