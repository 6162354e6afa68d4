/* The OLE automation action of active links. See structures.h for ownership and for the free and copy functions. */
#pragma once

#include "zqxml/values.h"

/* Models one automation call as a tree held mostly by value: a ZQOLEStruct contains its method
   list, and each method contains its return value and its parameter list. Both ends of a call,
   arguments and result, share ZQOLEValueStruct, so its selector rule applies to either. */
ZQXML_BEGIN_DECLS

enum {
  ZQ_OLE_VALUE_NONE = 0,
  ZQ_OLE_VALUE_FIELD_ID = 1,
  ZQ_OLE_VALUE_VALUE = 2,
};

/* A method's argument or result: a field or a constant. */
typedef struct ZQOLEValueStruct {
  char* valueIdentifier;
  int32_t transId;
  ZQXML_ANONYMOUS struct {
    /* Set this together with the union. A field id shares its bytes with value.dataType, so id 4
       read as a constant would pass for ZQ_DATA_TYPE_CHARACTER with a meaningless text pointer. */
    uint32_t kind; /* ZQ_OLE_VALUE_... */
    union {
      uint32_t fieldId;
      ZQValueStruct value;
    };
  };
} ZQOLEValueStruct;

typedef struct ZQOLEMethodParmStruct {
  char* parameterName;
  uint32_t parameterType;
  ZQOLEValueStruct parameterValue;
} ZQOLEMethodParmStruct;

typedef struct ZQOLEMethodParmList {
  uint32_t count;
  ZQOLEMethodParmStruct* items;
} ZQOLEMethodParmList;

typedef struct ZQOLEMethodStruct {
  char* methodName;
  char* methodIdentifier;
  uint32_t methodType;
  /* Embedded, so it is present in every method; zeroed, its kind is ZQ_OLE_VALUE_NONE. */
  ZQOLEValueStruct returnValue;
  ZQOLEMethodParmList parameters;
} ZQOLEMethodStruct;

typedef struct ZQOLEMethodList {
  uint32_t count;
  ZQOLEMethodStruct* items;
} ZQOLEMethodList;

typedef struct ZQOLEStruct {
  char* automationServerName;
  char* classID;
  char* action;
  uint8_t visible;
  ZQOLEMethodList methods;
} ZQOLEStruct;

/* Pass freeItself as 0 for a value inside a parameter or method, since it is part of a larger
   block. */
ZQXML_API void FreeZQOLEValueStruct(ZQOLEValueStruct* value, uint8_t freeItself);
ZQXML_API void FreeZQOLEMethodParmStruct(ZQOLEMethodParmStruct* parameter, uint8_t freeItself);
ZQXML_API void FreeZQOLEMethodParmList(ZQOLEMethodParmList* list, uint8_t freeItself);
ZQXML_API void FreeZQOLEMethodStruct(ZQOLEMethodStruct* method, uint8_t freeItself);
ZQXML_API void FreeZQOLEMethodList(ZQOLEMethodList* list, uint8_t freeItself);
ZQXML_API void FreeZQOLEStruct(ZQOLEStruct* automation, uint8_t freeItself);

ZQXML_API int32_t CopyZQOLEValueStruct(ZQOLEValueStruct* destination, const ZQOLEValueStruct* source);
ZQXML_API int32_t CopyZQOLEMethodParmList(ZQOLEMethodParmList* destination, const ZQOLEMethodParmList* source);
ZQXML_API int32_t CopyZQOLEStruct(ZQOLEStruct* destination, const ZQOLEStruct* source);

ZQXML_END_DECLS
