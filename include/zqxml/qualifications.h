/* Conditions over field values. See structures.h for ownership and for the free and copy functions. */
#pragma once

#include "zqxml/values.h"

ZQXML_BEGIN_DECLS

typedef struct ZQQualifierStruct ZQQualifierStruct;
typedef struct ZQArithOpStruct ZQArithOpStruct;

enum {
  ZQ_STATUS_INFO_USER = 1,
  ZQ_STATUS_INFO_TIME = 2,
};

/* Who moved an entry into a state, or when. */
typedef struct ZQStatusHistoryValue {
  uint32_t statusState; /* A value of the status field. */
  uint32_t statusInfo;  /* ZQ_STATUS_INFO_... */
} ZQStatusHistoryValue;

enum {
  ZQ_CURRENCY_PART_FIELD = 0,
  ZQ_CURRENCY_PART_VALUE = 1,
  ZQ_CURRENCY_PART_TYPE = 2,
  ZQ_CURRENCY_PART_DATE = 3,
  ZQ_CURRENCY_PART_FUNCTIONAL = 4,
};

typedef struct ZQCurrencyPartStruct {
  uint32_t fieldId;
  uint32_t partType; /* ZQ_CURRENCY_PART_... */
  char currencyCode[ZQ_CURRENCY_CODE_SIZE];
} ZQCurrencyPartStruct;

enum {
  ZQ_QUERY_MATCH_ERROR = 1,
  ZQ_QUERY_MATCH_FIRST = 2,
  ZQ_QUERY_MATCH_SET = 3,
};

/* A value looked up in the entries of another form. */
typedef struct ZQQueryValueStruct {
  char formName[ZQ_NAME_SIZE];
  char serverName[ZQ_SERVER_NAME_SIZE];
  ZQQualifierStruct* queryQualification; /* May be null. */
  uint32_t valueFieldId;
  uint32_t multipleMatchOption; /* ZQ_QUERY_MATCH_... */
} ZQQueryValueStruct;

typedef uint32_t ZQOperandTag;
enum {
  ZQ_OPERAND_NONE = 0,
  ZQ_OPERAND_FIELD_ID = 1,
  ZQ_OPERAND_VALUE = 2,
  ZQ_OPERAND_ARITHMETIC = 3,
  ZQ_OPERAND_STATUS_HISTORY = 4,
  ZQ_OPERAND_VALUE_LIST = 5,
  ZQ_OPERAND_CURRENCY_PART = 6,
  ZQ_OPERAND_TRANSACTION_FIELD_ID = 50,
  ZQ_OPERAND_DATABASE_FIELD_ID = 51,
  ZQ_OPERAND_VARIABLE = 52,
  ZQ_OPERAND_QUERY_VALUE = 53,
  ZQ_OPERAND_CURRENCY_PART_TRANSACTION = 54,
  ZQ_OPERAND_CURRENCY_PART_DATABASE = 55,
  ZQ_OPERAND_CURRENCY_PART_CURRENT = 56,
  ZQ_OPERAND_CURRENT_FIELD_ID = 99,
};

/* An operand of a comparison or of arithmetic. */
typedef struct ZQFieldValueOrArithStruct {
  ZQOperandTag tag;
  union {
    uint32_t fieldId; /* For all four ..._FIELD_ID tags. */
    ZQValueStruct value;
    ZQArithOpStruct* arithmeticOperation;
    ZQStatusHistoryValue statusHistoryValue;
    ZQValueList valueList;
    ZQCurrencyPartStruct* currencyPart; /* For all four ..._CURRENCY_PART tags. */
    uint32_t variable;
    ZQQueryValueStruct* queryValue;
  };
} ZQFieldValueOrArithStruct;

typedef uint32_t ZQArithOperation;
enum {
  ZQ_ARITH_ADD = 1,
  ZQ_ARITH_SUBTRACT = 2,
  ZQ_ARITH_MULTIPLY = 3,
  ZQ_ARITH_DIVIDE = 4,
  ZQ_ARITH_MODULO = 5,
  ZQ_ARITH_NEGATE = 6,
};

struct ZQArithOpStruct {
  ZQArithOperation operation;
  ZQFieldValueOrArithStruct left; /* Under ZQ_ARITH_NEGATE it is neither freed nor copied. */
  ZQFieldValueOrArithStruct right;
};

typedef uint32_t ZQRelOperation;
enum {
  ZQ_REL_EQUAL = 1,
  ZQ_REL_GREATER = 2,
  ZQ_REL_GREATER_EQUAL = 3,
  ZQ_REL_LESS = 4,
  ZQ_REL_LESS_EQUAL = 5,
  ZQ_REL_NOT_EQUAL = 6,
  ZQ_REL_LIKE = 7,
  ZQ_REL_IN = 8,
};

typedef struct ZQRelOpStruct {
  ZQRelOperation operation;
  ZQFieldValueOrArithStruct left;
  ZQFieldValueOrArithStruct right;
} ZQRelOpStruct;

typedef uint32_t ZQQualifierOperation;
enum {
  ZQ_QUALIFIER_NONE = 0,
  ZQ_QUALIFIER_AND = 1,
  ZQ_QUALIFIER_OR = 2,
  ZQ_QUALIFIER_NOT = 3,
  ZQ_QUALIFIER_REL_OP = 4,
  ZQ_QUALIFIER_FIELD = 5,
};

/* A node of a condition tree. Freeing and copying recurse, so the stack bounds the depth of a tree. */
struct ZQQualifierStruct {
  ZQQualifierOperation operation;
  ZQXML_ANONYMOUS union {
    struct { /* AND, OR */
      ZQQualifierStruct* left;
      ZQQualifierStruct* right;
    };
    ZQQualifierStruct* operand; /* NOT */
    ZQRelOpStruct* relOp;
    uint32_t fieldId;
  };
};

typedef struct ZQQualifierList {
  uint32_t count;
  ZQQualifierStruct* items;
} ZQQualifierList;

ZQXML_API void FreeZQQualifierStruct(ZQQualifierStruct* qualifier, uint8_t freeItself);
ZQXML_API void FreeZQQualifierList(ZQQualifierList* list, uint8_t freeItself);
ZQXML_API void FreeZQRelOpStruct(ZQRelOpStruct* comparison, uint8_t freeItself);
ZQXML_API void FreeZQArithOpStruct(ZQArithOpStruct* arithmetic, uint8_t freeItself);
ZQXML_API void FreeZQFieldValueOrArithStruct(ZQFieldValueOrArithStruct* operand, uint8_t freeItself);

ZQXML_API int32_t CopyZQQualifierStruct(ZQQualifierStruct* destination, const ZQQualifierStruct* source);
ZQXML_API int32_t CopyZQRelOpStruct(ZQRelOpStruct* destination, const ZQRelOpStruct* source);
ZQXML_API int32_t CopyZQArithOpStruct(ZQArithOpStruct* destination, const ZQArithOpStruct* source);
ZQXML_API int32_t CopyZQFieldValueOrArithStruct(ZQFieldValueOrArithStruct* destination,
                                                const ZQFieldValueOrArithStruct* source);
ZQXML_API int32_t CopyZQQueryValueStruct(ZQQueryValueStruct* destination, const ZQQueryValueStruct* source);

ZQXML_END_DECLS
