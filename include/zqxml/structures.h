/* The rules that all API structures follow.
 *
 * Ownership. Whatever a structure points to comes from the C heap and belongs to that structure alone. A null text is
 * an absent one. Of a union, only the member that the code before it selects owns memory. A structure that is all zero
 * is empty. A list with a null array is taken as empty, whatever its count.
 *
 * FreeZQ...(structure, freeItself) releases all that the structure owns, and accepts null. With freeItself set it
 * releases the structure too. Otherwise the structure stays, with its pointers null and its counts and union selectors
 * zero, so that it may be freed again.
 *
 * CopyZQ...(destination, source) makes a deep copy, which the caller frees. What the destination held is overwritten,
 * not released. The result is 0, or ZQ_MSG_NO_MEMORY with the destination all zero. A null source empties the
 * destination, and with a null destination nothing happens.
 *
 * A function's own comment tells only where it departs from this. None of them needs InitXMLParser or keeps any state.
 */
#pragma once

#include "zqxml/base.h"
#include "zqxml/messages.h"

ZQXML_BEGIN_DECLS

/* The sizes of inline texts, in bytes, the closing NUL included. */
enum {
  ZQ_NAME_SIZE = 255,
  ZQ_SERVER_NAME_SIZE = 65,
  ZQ_LOCALE_SIZE = 65,
  ZQ_TABLE_NAME_SIZE = 2048,
  ZQ_ENTRY_ID_SIZE = 16,
  ZQ_SEPARATOR_SIZE = 10,
  ZQ_CURRENCY_CODE_SIZE = 4,
};

/* Frees any list {count, array} whose items own nothing. The array of a list whose count is 0 is not released. */
ZQXML_API void FreeZQFlatList(void* list, uint8_t freeItself);

ZQXML_END_DECLS
