/* The simple lists that most definitions carry. See structures.h for ownership and for the free and copy functions. */
#pragma once

#include "zqxml/values.h"

ZQXML_BEGIN_DECLS

typedef struct ZQPropStruct {
  uint32_t tag; /* The number of the property. */
  ZQValueStruct value;
} ZQPropStruct;

typedef struct ZQPropList {
  uint32_t count;
  ZQPropStruct* items;
} ZQPropList;

/* A group's rights on a field, and on a view, form or container. */
enum {
  ZQ_RIGHTS_NONE = 0,
  ZQ_RIGHTS_READ_ONLY = 1,
  ZQ_RIGHTS_READ_WRITE = 2,
  ZQ_RIGHTS_VISIBLE = 1,
  ZQ_RIGHTS_HIDDEN = 2,
};

typedef struct ZQPermissionStruct {
  uint32_t groupId;
  uint32_t rights; /* ZQ_RIGHTS_... */
} ZQPermissionStruct;

typedef struct ZQPermissionList {
  uint32_t count;
  ZQPermissionStruct* items;
} ZQPermissionList;

/* Field ids or group ids. */
typedef struct ZQInternalIDList {
  uint32_t count;
  uint32_t* ids;
} ZQInternalIDList;

typedef struct ZQNameList {
  uint32_t count;
  char (*names)[ZQ_NAME_SIZE];
} ZQNameList;

enum {
  ZQ_SORT_ASCENDING = 1,
  ZQ_SORT_DESCENDING = 2,
};

typedef struct ZQSortStruct {
  uint32_t fieldId;
  uint32_t sortOrder; /* ZQ_SORT_... */
} ZQSortStruct;

typedef struct ZQSortList {
  uint32_t count;
  ZQSortStruct* items;
} ZQSortList;

/* A column of a result list. */
typedef struct ZQEntryListFieldStruct {
  uint32_t fieldId;
  uint32_t columnWidth;
  char separator[ZQ_SEPARATOR_SIZE];
} ZQEntryListFieldStruct;

typedef struct ZQEntryListFieldList {
  uint32_t count;
  ZQEntryListFieldStruct* items;
} ZQEntryListFieldList;

/* The other lists of this header are freed with FreeZQFlatList. */
ZQXML_API void FreeZQPropStruct(ZQPropStruct* property, uint8_t freeItself);
ZQXML_API void FreeZQPropList(ZQPropList* list, uint8_t freeItself);

ZQXML_API int32_t CopyZQPropStruct(ZQPropStruct* destination, const ZQPropStruct* source);
ZQXML_API int32_t CopyZQPropList(ZQPropList* destination, const ZQPropList* source);
ZQXML_API int32_t CopyZQPermissionList(ZQPermissionList* destination, const ZQPermissionList* source);
ZQXML_API int32_t CopyZQSortList(ZQSortList* destination, const ZQSortList* source);
ZQXML_API int32_t CopyZQEntryListFieldList(ZQEntryListFieldList* destination, const ZQEntryListFieldList* source);

/* Unless it is empty, the copy has zeroed spare slots up to the next multiple of 10 above its count. */
ZQXML_API int32_t CopyZQNameList(ZQNameList* destination, const ZQNameList* source);

/* Spare slots likewise, up to the next multiple of 100. A null source leaves the destination as it is. */
ZQXML_API int32_t CopyZQInternalIDList(ZQInternalIDList* destination, const ZQInternalIDList* source);

ZQXML_END_DECLS
