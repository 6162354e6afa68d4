/* The options of a distributed mapping. */
#pragma once

#include "zqxml/base.h"

ZQXML_BEGIN_DECLS

/* When changed entries are sent. */
enum {
  ZQ_UPDATE_IMMEDIATELY = 0,
  ZQ_UPDATE_HOURLY = 1,
  ZQ_UPDATE_DAILY = 2,
  ZQ_UPDATE_ON_RETURN = 3,
  ZQ_UPDATE_NEVER = 4,
};

/* What a transfer hands over. */
enum {
  ZQ_TRANSFER_DATA_ONLY = 0,
  ZQ_TRANSFER_OWNERSHIP = 1,
  ZQ_TRANSFER_COPY = 2,
  ZQ_TRANSFER_COPY_DELETE = 3,
};

/* What happens when the target has the entry already. */
enum {
  ZQ_DUPLICATE_ERROR = 0,
  ZQ_DUPLICATE_OVERWRITE = 1,
  ZQ_DUPLICATE_CREATE_NEW = 2,
};

/* How the fields of the two forms are paired. */
enum {
  ZQ_MAP_BY_FIELD_IDS = 0,
  ZQ_MAP_BY_CUSTOM = 1,
  ZQ_MAP_BY_FIELD_NAMES = 2,
};

ZQXML_END_DECLS
