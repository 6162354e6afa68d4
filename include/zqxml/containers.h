/* The parts of a container. See structures.h for ownership and for the free and copy functions. */
#pragma once

#include "zqxml/lists.h"

ZQXML_BEGIN_DECLS

enum {
  ZQ_CONTAINER_ACTIVE_LINK_GUIDE = 1,
  ZQ_CONTAINER_APPLICATION = 2,
  ZQ_CONTAINER_PACKING_LIST = 3,
  ZQ_CONTAINER_FILTER_GUIDE = 4,
  ZQ_CONTAINER_WEB_SERVICE = 5,
};

/* What an internal reference names. */
enum {
  ZQ_REFERENCE_TO_NONE = 0,
  ZQ_REFERENCE_TO_ALL = 1,
  ZQ_REFERENCE_TO_FORM = 2,
  ZQ_REFERENCE_TO_FILTER = 3,
  ZQ_REFERENCE_TO_ESCALATION = 4,
  ZQ_REFERENCE_TO_ACTIVE_LINK = 5,
  ZQ_REFERENCE_TO_CONTAINER = 6,
  ZQ_REFERENCE_TO_MENU = 7,
  ZQ_REFERENCE_TO_IMAGE = 8,
};

enum {
  ZQ_REFERENCE_INTERNAL = 0,
  ZQ_REFERENCE_EXTERNAL = 1,
};

typedef struct ZQReferenceStruct {
  char* label;
  char* description;
  uint32_t referenceType; /* ZQ_REFERENCE_TO_..., or any number in an external reference. */
  ZQXML_ANONYMOUS struct {
    uint32_t kind; /* ZQ_REFERENCE_INTERNAL or ZQ_REFERENCE_EXTERNAL */
    union {
      char referenceName[ZQ_NAME_SIZE]; /* INTERNAL */
      struct {                          /* EXTERNAL */
        ZQInternalIDList accessList;
        ZQValueStruct referenceValue;
      };
    };
  };
} ZQReferenceStruct;

typedef struct ZQReferenceList {
  uint32_t count;
  ZQReferenceStruct* items;
} ZQReferenceList;

enum {
  ZQ_OWNER_NONE = 0,
  ZQ_OWNER_ALL = 1,
  ZQ_OWNER_FORM = 2,
};

typedef struct ZQContainerOwnerObject {
  uint32_t ownerType; /* ZQ_OWNER_... */
  char ownerName[ZQ_NAME_SIZE];
} ZQContainerOwnerObject;

/* Freed with FreeZQFlatList. */
typedef struct ZQContainerOwnerList {
  uint32_t count;
  ZQContainerOwnerObject* items;
} ZQContainerOwnerList;

ZQXML_API void FreeZQReferenceStruct(ZQReferenceStruct* reference, uint8_t freeItself);
ZQXML_API void FreeZQReferenceList(ZQReferenceList* list, uint8_t freeItself);

ZQXML_API int32_t CopyZQReferenceList(ZQReferenceList* destination, const ZQReferenceList* source);
ZQXML_API int32_t CopyZQContainerOwnerList(ZQContainerOwnerList* destination, const ZQContainerOwnerList* source);

ZQXML_END_DECLS
