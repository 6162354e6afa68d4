/* The limits of a field, by data type. See structures.h for ownership and for the free and copy functions. */
#pragma once

#include "zqxml/lists.h"
#include "zqxml/qualifications.h"

/* Describes which values a field may hold, as one tagged union: ZQFieldLimitStruct pairs a data
   type with the record of limits for that type. The tag decides which member may be read, and
   ZQEnumLimits nests a second union of the same kind with listStyle as its tag. Several records
   hold pointers or lists, so a plain assignment shares memory between two records, and the copy
   functions at the end are there for an independent one. */
ZQXML_BEGIN_DECLS

typedef struct ZQIntegerLimits {
  int32_t rangeLow;
  int32_t rangeHigh;
} ZQIntegerLimits;

typedef struct ZQRealLimits {
  double rangeLow;
  double rangeHigh;
  int32_t precision;
} ZQRealLimits;

enum {
  ZQ_MENU_STYLE_APPEND = 1,
  ZQ_MENU_STYLE_OVERWRITE = 2,
};

/* How a query by example matches a text. */
enum {
  ZQ_QBE_MATCH_ANY = 1,
  ZQ_QBE_MATCH_LEADING = 2,
  ZQ_QBE_MATCH_EQUALITY = 3,
};

/* LITERAL includes the bit of INDEXED. */
enum {
  ZQ_FULL_TEXT_NONE = 0,
  ZQ_FULL_TEXT_INDEXED = 1,
  /* 3 is 1 | 2, so a test with & ZQ_FULL_TEXT_INDEXED finds both 1 and 3, while a comparison with
     == ZQ_FULL_TEXT_INDEXED misses the literal kind. */
  ZQ_FULL_TEXT_LITERAL = 3,
};

enum {
  ZQ_LENGTH_UNIT_BYTE = 0,
  ZQ_LENGTH_UNIT_CHARACTER = 1,
};

enum {
  ZQ_CLOB_STORAGE_DEFAULT = 0,
  ZQ_CLOB_STORAGE_IN_ROW = 1,
  ZQ_CLOB_STORAGE_OUT_ROW = 2,
};

typedef struct ZQCharacterLimits {
  uint32_t maxLength;
  uint32_t menuStyle; /* ZQ_MENU_STYLE_... */
  uint32_t qbeMatch;  /* ZQ_QBE_MATCH_... */
  char menuName[ZQ_NAME_SIZE];
  char* pattern;
  uint32_t fullTextOption;    /* ZQ_FULL_TEXT_... */
  /* The unit of maxLength, so the two belong together: ten characters of two bytes each count as
     10 in characters but 20 in bytes. */
  uint32_t lengthUnit;        /* ZQ_LENGTH_UNIT_... */
  uint32_t clobStorageOption; /* ZQ_CLOB_STORAGE_... */
} ZQCharacterLimits;

typedef struct ZQDiaryLimits {
  uint32_t fullTextOption; /* ZQ_FULL_TEXT_... */
} ZQDiaryLimits;

/* Holds no pointers, which is what lets a list of items go as one flat block. The number is stored
   with the name, so it need not match the position: items 0 and 1 may carry the numbers 10 and 20. */
typedef struct ZQEnumItem {
  char itemName[ZQ_NAME_SIZE];
  uint32_t itemNumber;
} ZQEnumItem;

/* Freed with FreeZQFlatList. */
typedef struct ZQEnumItemList {
  uint32_t count;
  ZQEnumItem* items;
} ZQEnumItemList;

/* Documents do not carry it. */
typedef struct ZQEnumQuery {
  ZQQualifierStruct qualification;
} ZQEnumQuery;

enum {
  ZQ_ENUM_STYLE_NONE = 0,
  ZQ_ENUM_STYLE_REGULAR = 1,
  ZQ_ENUM_STYLE_CUSTOM = 2,
  ZQ_ENUM_STYLE_QUERY = 3,
};

typedef struct ZQEnumLimits {
  /* Set together with the union, since the members differ in layout. NONE has no member, so
     nothing in the union may be read then. */
  uint32_t listStyle; /* ZQ_ENUM_STYLE_... */
  union {
    ZQNameList valueList;    /* REGULAR */
    ZQEnumItemList itemList; /* CUSTOM */
    ZQEnumQuery queryList;   /* QUERY */
  };
} ZQEnumLimits;

typedef struct ZQDecimalLimits {
  /* Bounds are text, so a decimal such as 0.1, which a double cannot hold exactly, keeps its
     digits. */
  char* rangeLow;
  char* rangeHigh;
  int32_t precision;
} ZQDecimalLimits;

enum {
  ZQ_ATTACHMENT_EMBEDDED = 1,
  ZQ_ATTACHMENT_LINK = 2,
};

typedef struct ZQAttachmentLimits {
  uint32_t maxLength;
  uint32_t attachmentType; /* ZQ_ATTACHMENT_... */
  uint32_t fullTextOption; /* ZQ_FULL_TEXT_...; not written for a pool. */
} ZQAttachmentLimits;

typedef struct ZQCurrencyDetail {
  char currencyCode[ZQ_CURRENCY_CODE_SIZE];
  uint32_t precision;
} ZQCurrencyDetail;

typedef struct ZQCurrencyDetailList {
  uint32_t count;
  ZQCurrencyDetail* items;
} ZQCurrencyDetailList;

/* Up to four allocations hang from this record: the two bounds and the items of the two lists. */
typedef struct ZQCurrencyLimits {
  char* rangeLow;
  char* rangeHigh;
  int32_t precision;
  ZQCurrencyDetailList functionalCurrencies;
  ZQCurrencyDetailList allowableCurrencies;
} ZQCurrencyLimits;

/* Both are Julian day numbers. */
typedef struct ZQDateLimits {
  /* Counts days, not seconds: 1970-01-01 is 2440588 and the day after is 2440589. Do not mix it
     with timestamps such as modifiedDate. */
  int32_t minimumDate;
  int32_t maximumDate;
} ZQDateLimits;

typedef struct ZQTableLimits {
  uint32_t numberOfColumns;
  ZQQualifierStruct dataQualification;
  uint32_t maximumRows;
  char formName[ZQ_NAME_SIZE];
  char serverName[ZQ_SERVER_NAME_SIZE];
  char sampleForm[ZQ_NAME_SIZE];
  char sampleServer[ZQ_SERVER_NAME_SIZE];
} ZQTableLimits;

/* The kind of field that fills a column. */
enum {
  ZQ_COLUMN_SOURCE_DATA = 0,
  ZQ_COLUMN_SOURCE_DISPLAY = 1,
  ZQ_COLUMN_SOURCE_CONTROL = 2,
  ZQ_COLUMN_SOURCE_TRIM = 3,
  ZQ_COLUMN_SOURCE_VIEW = 4,
};

typedef struct ZQColumnLimits {
  uint32_t parentId;
  uint32_t dataFieldId;
  uint32_t dataSource; /* ZQ_COLUMN_SOURCE_... */
  uint32_t columnLength;
} ZQColumnLimits;

typedef struct ZQLengthLimits {
  uint32_t maxLength;
} ZQLengthLimits;

typedef struct ZQFieldLimitStruct {
  /* Changing the type of a filled record before freeing it loses track of what the old member
     owned. */
  ZQDataType dataType; /* ZQ_DATA_TYPE_NULL without limits. */
  union {
    ZQIntegerLimits integerLimits;
    ZQRealLimits realLimits;
    ZQCharacterLimits characterLimits;
    ZQDiaryLimits diaryLimits;
    ZQEnumLimits enumLimits; /* ENUM, BITMASK */
    ZQDecimalLimits decimalLimits;
    ZQAttachmentLimits attachmentLimits; /* ATTACHMENT, ATTACHMENT_POOL */
    ZQCurrencyLimits currencyLimits;
    ZQDateLimits dateLimits;
    ZQTableLimits tableLimits;
    ZQColumnLimits columnLimits;
    ZQLengthLimits viewLimits;
    ZQLengthLimits displayLimits;
  };
} ZQFieldLimitStruct;

/* freeItself must be 0 for limits embedded in another record, as in ZQFieldStruct, because their
   address is not a heap block of its own. */
ZQXML_API void FreeZQFieldLimitStruct(ZQFieldLimitStruct* limits, uint8_t freeItself);
ZQXML_API void FreeZQCurrencyLimits(ZQCurrencyLimits* limits, uint8_t freeItself);

ZQXML_API int32_t CopyZQFieldLimitStruct(ZQFieldLimitStruct* destination, const ZQFieldLimitStruct* source);
ZQXML_API int32_t CopyZQCurrencyLimits(ZQCurrencyLimits* destination, const ZQCurrencyLimits* source);
ZQXML_API int32_t CopyZQCurrencyDetailList(ZQCurrencyDetailList* destination, const ZQCurrencyDetailList* source);
ZQXML_API int32_t CopyZQEnumItemList(ZQEnumItemList* destination, const ZQEnumItemList* source);

ZQXML_END_DECLS
