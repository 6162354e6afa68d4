/* Typed values. See structures.h for ownership and for the free and copy functions. */
#pragma once

#include "zqxml/structures.h"

ZQXML_BEGIN_DECLS

/* The type of a value or of a field. JOIN to ATTACHMENT_POOL are types of fields only. */
typedef uint32_t ZQDataType;
enum {
  ZQ_DATA_TYPE_NULL = 0,
  ZQ_DATA_TYPE_KEYWORD = 1,
  ZQ_DATA_TYPE_INTEGER = 2,
  ZQ_DATA_TYPE_REAL = 3,
  ZQ_DATA_TYPE_CHARACTER = 4,
  ZQ_DATA_TYPE_DIARY = 5,
  ZQ_DATA_TYPE_ENUM = 6,
  ZQ_DATA_TYPE_TIME = 7,
  ZQ_DATA_TYPE_BITMASK = 8,
  ZQ_DATA_TYPE_BYTES = 9,
  ZQ_DATA_TYPE_DECIMAL = 10,
  ZQ_DATA_TYPE_ATTACHMENT = 11,
  ZQ_DATA_TYPE_CURRENCY = 12,
  ZQ_DATA_TYPE_DATE = 13,
  ZQ_DATA_TYPE_TIME_OF_DAY = 14,
  ZQ_DATA_TYPE_JOIN = 30,
  ZQ_DATA_TYPE_TRIM = 31,
  ZQ_DATA_TYPE_CONTROL = 32,
  ZQ_DATA_TYPE_TABLE = 33,
  ZQ_DATA_TYPE_COLUMN = 34,
  ZQ_DATA_TYPE_PAGE = 35,
  ZQ_DATA_TYPE_PAGE_HOLDER = 36,
  ZQ_DATA_TYPE_ATTACHMENT_POOL = 37,
  ZQ_DATA_TYPE_UNSIGNED_LONG = 40,
  ZQ_DATA_TYPE_COORDINATES = 41,
  ZQ_DATA_TYPE_VIEW = 42,
  ZQ_DATA_TYPE_DISPLAY = 43,
};

enum {
  ZQ_BYTES_USER_DEFINED = 0,
  ZQ_BYTES_WINDOWS_BITMAP = 1,
  ZQ_BYTES_JPEG = 2,
  ZQ_BYTES_TIFF = 3,
  ZQ_BYTES_TARGA = 4,
  ZQ_BYTES_PCX = 5,
  ZQ_BYTES_LOCALIZED_FILE = 6,
  ZQ_BYTES_AUTHENTICATION_STRING = 7,
  ZQ_BYTES_FUNC_PTR = 8,
  ZQ_BYTES_GIF = 9,
  ZQ_BYTES_PNG = 10,
};

typedef struct ZQByteList {
  uint32_t type; /* ZQ_BYTES_... */
  ZQXML_ANONYMOUS struct {
    uint32_t numItems;
    uint8_t* bytes;
  };
} ZQByteList;

typedef struct ZQAttachBuffer {
  uint32_t size;
  uint8_t* data;
} ZQAttachBuffer;

enum {
  ZQ_LOCATION_NONE = 0,
  ZQ_LOCATION_FILE = 1,
  ZQ_LOCATION_BUFFER = 2,
};

/* Where an attachment's content is. A location without a file name or without bytes is copied as ZQ_LOCATION_NONE. */
typedef struct ZQAttachLocation {
  uint32_t locType; /* ZQ_LOCATION_... */
  union {
    char* fileName;
    ZQAttachBuffer buffer;
  };
} ZQAttachLocation;

typedef struct ZQAttachment {
  char* name;
  uint32_t originalSize;
  uint32_t compressedSize;
  ZQAttachLocation location;
} ZQAttachment;

/* An amount converted into one of a field's functional currencies. */
typedef struct ZQFuncCurrency {
  char* value;
  char currencyCode[ZQ_CURRENCY_CODE_SIZE];
} ZQFuncCurrency;

typedef struct ZQFuncCurrencyList {
  uint32_t count;
  ZQFuncCurrency* items;
} ZQFuncCurrencyList;

typedef struct ZQCurrencyStruct {
  char* value; /* The amount, as decimal text. */
  char currencyCode[ZQ_CURRENCY_CODE_SIZE];
  int32_t conversionDate; /* Seconds since 1970, read as unsigned. */
  ZQFuncCurrencyList functionalCurrencies;
} ZQCurrencyStruct;

typedef struct ZQCoordinate {
  uint32_t x;
  uint32_t y;
} ZQCoordinate;

typedef struct ZQCoordinateList {
  uint32_t count;
  ZQCoordinate* items;
} ZQCoordinateList;

/* A value of a type that has no member here is eight bytes that own nothing. */
typedef struct ZQValueStruct {
  ZQDataType dataType;
  union {
    uint32_t keywordValue;
    int32_t integerValue;
    double realValue;
    char* characterValue;
    char* diaryValue; /* In the server's diary encoding. */
    uint32_t enumValue;
    int32_t timeValue; /* Seconds since 1970-01-01 00:00 UTC, read as unsigned. */
    uint32_t maskValue;
    ZQByteList* byteList;
    char* decimalValue;
    ZQAttachment* attachmentValue;
    ZQCurrencyStruct* currency;
    int32_t dateValue;      /* A Julian day number. */
    int32_t timeOfDayValue; /* Seconds since midnight. */
    uint32_t unsignedLongValue;
    ZQCoordinateList* coordinateList;
    char* viewValue;
    char* displayValue;
  };
} ZQValueStruct;

typedef struct ZQValueList {
  uint32_t count;
  ZQValueStruct* items;
} ZQValueList;

/* Does not release the bytes when numItems is 0. */
ZQXML_API void FreeZQByteList(ZQByteList* list, uint8_t freeItself);

ZQXML_API void FreeZQAttachBuffer(ZQAttachBuffer* buffer, uint8_t freeItself);
ZQXML_API void FreeZQAttachLocation(ZQAttachLocation* location, uint8_t freeItself);
ZQXML_API void FreeZQAttachment(ZQAttachment* attachment, uint8_t freeItself);
ZQXML_API void FreeZQFuncCurrency(ZQFuncCurrency* currency, uint8_t freeItself);
ZQXML_API void FreeZQFuncCurrencyList(ZQFuncCurrencyList* list, uint8_t freeItself);
ZQXML_API void FreeZQCurrencyStruct(ZQCurrencyStruct* currency, uint8_t freeItself);
ZQXML_API void FreeZQValueStruct(ZQValueStruct* value, uint8_t freeItself);
ZQXML_API void FreeZQValueList(ZQValueList* list, uint8_t freeItself);

/* After a failure the destination has the source's data type and a null pointer. */
ZQXML_API int32_t CopyZQValueStruct(ZQValueStruct* destination, const ZQValueStruct* source);

ZQXML_API int32_t CopyZQValueList(ZQValueList* destination, const ZQValueList* source);
ZQXML_API int32_t CopyZQFuncCurrency(ZQFuncCurrency* destination, const ZQFuncCurrency* source);
ZQXML_API int32_t CopyZQCurrencyStruct(ZQCurrencyStruct* destination, const ZQCurrencyStruct* source);

ZQXML_END_DECLS
