/* Entry data. See structures.h for ownership and for the free functions. */
#pragma once

#include "zqxml/values.h"

ZQXML_BEGIN_DECLS

typedef struct ZQFieldValue {
  uint32_t fieldId;
  ZQValueStruct value;
} ZQFieldValue;

/* The values of one entry. */
typedef struct ZQFieldValueList {
  uint32_t count;
  ZQFieldValue* items;
} ZQFieldValueList;

typedef struct ZQFieldValueListList {
  uint32_t count;
  ZQFieldValueList* items;
} ZQFieldValueListList;

/* The id of one entry. An entry of a join form has one id for each member form. */
typedef struct ZQEntryIdList {
  uint32_t count;
  char (*ids)[ZQ_ENTRY_ID_SIZE];
} ZQEntryIdList;

typedef struct ZQEntryIdListList {
  uint32_t count;
  ZQEntryIdList* items;
} ZQEntryIdListList;

/* One line of a result list. */
typedef struct ZQEntryListStruct {
  ZQEntryIdList entryId;
  char* shortDescription;
} ZQEntryListStruct;

typedef struct ZQEntryListList {
  uint32_t count;
  ZQEntryListStruct* items;
} ZQEntryListList;

typedef struct ZQEntryListFieldValueStruct {
  ZQEntryIdList entryId;
  ZQFieldValueList* values;
} ZQEntryListFieldValueStruct;

typedef struct ZQEntryListFieldValueList {
  uint32_t count;
  ZQEntryListFieldValueStruct* items;
} ZQEntryListFieldValueList;

/* Freed with FreeZQFlatList. */
typedef struct ZQBooleanList {
  uint32_t count;
  uint8_t* items;
} ZQBooleanList;

/* How a mapping document ties a form to the form around it. */
enum {
  ZQ_FORM_MAPPING_EMBEDDED = 1,
  ZQ_FORM_MAPPING_REFERENCE = 2,
};

ZQXML_API void FreeZQFieldValueList(ZQFieldValueList* list, uint8_t freeItself);
ZQXML_API void FreeZQFieldValueListList(ZQFieldValueListList* list, uint8_t freeItself);
ZQXML_API void FreeZQEntryIdList(ZQEntryIdList* list, uint8_t freeItself);
ZQXML_API void FreeZQEntryIdListList(ZQEntryIdListList* list, uint8_t freeItself);
ZQXML_API void FreeZQEntryListList(ZQEntryListList* list, uint8_t freeItself);
ZQXML_API void FreeZQEntryListFieldValueList(ZQEntryListFieldValueList* list, uint8_t freeItself);

ZQXML_END_DECLS
