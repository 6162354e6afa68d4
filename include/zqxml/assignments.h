/* The sources of values given to fields. See structures.h for ownership and for the free and copy functions. */
#pragma once

#include "zqxml/functions.h"
#include "zqxml/qualifications.h"

ZQXML_BEGIN_DECLS

typedef struct ZQAssignStruct ZQAssignStruct;
typedef struct ZQAssignArithStruct ZQAssignArithStruct;

/* What a look-up does when it finds no entry. */
enum {
  ZQ_NO_MATCH_ERROR = 1,
  ZQ_NO_MATCH_SET_NULL = 2,
  ZQ_NO_MATCH_NO_ACTION = 3,
  ZQ_NO_MATCH_SUBMIT = 4,
};

/* What a look-up does when it finds several. */
enum {
  ZQ_MULTIPLE_MATCH_ERROR = 1,
  ZQ_MULTIPLE_MATCH_SET_NULL = 2,
  ZQ_MULTIPLE_MATCH_USE_FIRST = 3,
  ZQ_MULTIPLE_MATCH_DISPLAY_PICK_LIST = 4,
  ZQ_MULTIPLE_MATCH_MODIFY_ALL = 5,
  ZQ_MULTIPLE_MATCH_NO_ACTION = 6,
  ZQ_MULTIPLE_MATCH_USE_LOCALE = 7,
};

/* A field of those entries of a form that meet a condition. */
typedef struct ZQAssignFieldStruct {
  char serverName[ZQ_SERVER_NAME_SIZE];
  char formName[ZQ_NAME_SIZE];
  ZQQualifierStruct qualification;
  ZQOperandTag tag; /* ZQ_OPERAND_FIELD_ID, ZQ_OPERAND_STATUS_HISTORY or ZQ_OPERAND_CURRENCY_PART */
  union {
    uint32_t fieldId;
    ZQStatusHistoryValue statusHistoryValue;
    ZQCurrencyPartStruct* currencyPart;
  };
  uint32_t noMatchOption;       /* ZQ_NO_MATCH_... */
  uint32_t multipleMatchOption; /* ZQ_MULTIPLE_MATCH_... */
} ZQAssignFieldStruct;

typedef struct ZQAssignFunctionStruct {
  uint32_t functionCode; /* ZQ_FUNCTION_... */
  ZQXML_ANONYMOUS struct {
    uint32_t numParameters;
    ZQAssignStruct* parameters;
  };
} ZQAssignFunctionStruct;

enum {
  ZQ_DDE_EXECUTE = 1,
  ZQ_DDE_POKE = 2,
  ZQ_DDE_REQUEST = 3,
};

typedef struct ZQDDEStruct {
  char* serviceName;
  char* topic;
  char* item;
  uint32_t action; /* ZQ_DDE_... */
  char* pathToProgram;
  char* command;
} ZQDDEStruct;

/* Begins like ZQSQLStruct, and is freed with FreeZQSQLStruct. */
typedef struct ZQAssignSQLStruct {
  char serverName[ZQ_SERVER_NAME_SIZE];
  char* sqlCommand;
  uint32_t valueIndex;          /* The column of the result that gives the value. */
  uint32_t noMatchOption;       /* ZQ_NO_MATCH_... */
  uint32_t multipleMatchOption; /* ZQ_MULTIPLE_MATCH_... */
} ZQAssignSQLStruct;

typedef struct ZQAssignFilterAPIStruct {
  char serviceName[ZQ_NAME_SIZE];
  uint32_t numInputValues;
  ZQAssignStruct* inputValues;
  uint32_t valueIndex;
} ZQAssignFilterAPIStruct;

typedef uint32_t ZQAssignType;
enum {
  ZQ_ASSIGN_NONE = 0,
  ZQ_ASSIGN_VALUE = 1,
  ZQ_ASSIGN_FIELD = 2,
  ZQ_ASSIGN_PROCESS = 3,
  ZQ_ASSIGN_ARITHMETIC = 4,
  ZQ_ASSIGN_FUNCTION = 5,
  ZQ_ASSIGN_DDE = 6,
  ZQ_ASSIGN_SQL = 7,
  ZQ_ASSIGN_FILTER_API = 8,
};

struct ZQAssignStruct {
  ZQAssignType assignType;
  union {
    ZQValueStruct value;
    ZQAssignFieldStruct* field;
    char* command; /* PROCESS */
    ZQAssignArithStruct* arithmetic;
    ZQAssignFunctionStruct* function;
    ZQDDEStruct* dde;
    ZQAssignSQLStruct* sql;
    ZQAssignFilterAPIStruct* filterAPI;
  };
};

struct ZQAssignArithStruct {
  ZQArithOperation operation;
  ZQAssignStruct left; /* Under ZQ_ARITH_NEGATE it is neither freed nor copied. */
  ZQAssignStruct right;
};

typedef struct ZQFieldAssignStruct {
  uint32_t fieldId;
  ZQAssignStruct assignment;
} ZQFieldAssignStruct;

typedef struct ZQFieldAssignList {
  uint32_t count;
  ZQFieldAssignStruct* items;
} ZQFieldAssignList;

/* A structure that stays gets the tag ZQ_OPERAND_FIELD_ID. */
ZQXML_API void FreeZQAssignFieldStruct(ZQAssignFieldStruct* field, uint8_t freeItself);

ZQXML_API void FreeZQAssignStruct(ZQAssignStruct* assignment, uint8_t freeItself);
ZQXML_API void FreeZQAssignArithStruct(ZQAssignArithStruct* arithmetic, uint8_t freeItself);
ZQXML_API void FreeZQAssignFunctionStruct(ZQAssignFunctionStruct* function, uint8_t freeItself);
ZQXML_API void FreeZQDDEStruct(ZQDDEStruct* dde, uint8_t freeItself);
ZQXML_API void FreeZQAssignFilterAPIStruct(ZQAssignFilterAPIStruct* call, uint8_t freeItself);
ZQXML_API void FreeZQFieldAssignStruct(ZQFieldAssignStruct* assignment, uint8_t freeItself);
ZQXML_API void FreeZQFieldAssignList(ZQFieldAssignList* list, uint8_t freeItself);

ZQXML_API int32_t CopyZQAssignStruct(ZQAssignStruct* destination, const ZQAssignStruct* source);
ZQXML_API int32_t CopyZQAssignFieldStruct(ZQAssignFieldStruct* destination, const ZQAssignFieldStruct* source);
ZQXML_API int32_t CopyZQAssignArithStruct(ZQAssignArithStruct* destination, const ZQAssignArithStruct* source);
ZQXML_API int32_t CopyZQAssignFunctionStruct(ZQAssignFunctionStruct* destination, const ZQAssignFunctionStruct* source);
ZQXML_API int32_t CopyZQDDEStruct(ZQDDEStruct* destination, const ZQDDEStruct* source);
ZQXML_API int32_t CopyZQAssignSQLStruct(ZQAssignSQLStruct* destination, const ZQAssignSQLStruct* source);
ZQXML_API int32_t CopyZQAssignFilterAPIStruct(ZQAssignFilterAPIStruct* destination,
                                              const ZQAssignFilterAPIStruct* source);
ZQXML_API int32_t CopyZQFieldAssignStruct(ZQFieldAssignStruct* destination, const ZQFieldAssignStruct* source);
ZQXML_API int32_t CopyZQFieldAssignList(ZQFieldAssignList* destination, const ZQFieldAssignList* source);

ZQXML_END_DECLS
