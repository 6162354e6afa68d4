/* When escalations and archiving run. These structures own nothing. */
#pragma once

#include "zqxml/base.h"

ZQXML_BEGIN_DECLS

enum {
  ZQ_WEEKDAY_SUNDAY = 1 << 0,
  ZQ_WEEKDAY_MONDAY = 1 << 1,
  ZQ_WEEKDAY_TUESDAY = 1 << 2,
  ZQ_WEEKDAY_WEDNESDAY = 1 << 3,
  ZQ_WEEKDAY_THURSDAY = 1 << 4,
  ZQ_WEEKDAY_FRIDAY = 1 << 5,
  ZQ_WEEKDAY_SATURDAY = 1 << 6,
};

typedef struct ZQTimePattern {
  uint32_t daysOfMonth; /* Day n is the bit 1 << (n - 1). */
  uint32_t daysOfWeek;  /* ZQ_WEEKDAY_... bits */
  uint32_t hoursOfDay;  /* Hour h is the bit 1 << h. */
  uint32_t minute;
} ZQTimePattern;

enum {
  ZQ_ESCALATION_TIME_NONE = 0,
  ZQ_ESCALATION_TIME_INTERVAL = 1,
  ZQ_ESCALATION_TIME_PATTERN = 2,
};

typedef struct ZQEscalationTimeStruct {
  uint32_t type; /* ZQ_ESCALATION_TIME_... */
  union {
    uint32_t interval; /* In seconds. */
    ZQTimePattern pattern;
  };
} ZQEscalationTimeStruct;

ZQXML_END_DECLS
