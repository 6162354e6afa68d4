/* How the library reports: every call that can fail takes a status list last and returns a status type. */
#pragma once

#include "zqxml/base.h"
#include "zqxml/messages.h"

ZQXML_BEGIN_DECLS

/* What a call returns. The first three are also the types of status entries. */
enum {
  ZQ_STATUS_OK = 0,
  ZQ_STATUS_WARNING = 1,
  ZQ_STATUS_ERROR = 2,
  ZQ_STATUS_FATAL = 3,  /* the call failed, and memory to describe the failure was lacking too */
  ZQ_STATUS_NO_LIST = 4 /* a call that begins by emptying its status list was given none */
};

typedef struct ZQStatusEntry {
  uint32_t messageType; /* ZQ_STATUS_WARNING or ZQ_STATUS_ERROR */
  uint32_t messageNum;  /* ZQ_MSG_... */
  char* messageText;    /* the catalog's text for the number; null only after ZQ_STATUS_FATAL */
  char* appendedText;   /* the name, position or text concerned; null when there is none */
} ZQStatusEntry;

/*
 * The most severe entries come first, and among those the newest. The list belongs to the caller. Some calls add to
 * it, so it must be initialised; those said to empty it overwrite it without freeing what it held.
 */
typedef struct ZQStatusList {
  uint32_t count;
  ZQStatusEntry* entries;
} ZQStatusList;

/* Frees the entries and their texts. With freeSelf the list itself is freed, otherwise left empty. Null is ignored. */
ZQXML_API void FreeZQStatusList(ZQStatusList* list, uint8_t freeSelf);

ZQXML_END_DECLS
