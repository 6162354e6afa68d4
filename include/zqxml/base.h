/* What every header of the API builds on. */
#pragma once

#include <stdint.h>

#define ZQXML_API __attribute__((visibility("default")))

#ifdef __cplusplus
#define ZQXML_BEGIN_DECLS extern "C" {
#define ZQXML_END_DECLS }
#else
#define ZQXML_BEGIN_DECLS
#define ZQXML_END_DECLS
#endif

/* Put before a nested record without a name, or a union that holds one: C11 has them, C++ only as an extension. */
#define ZQXML_ANONYMOUS __extension__
