/* Compiling this is the test: the headers are C11, and the layouts that are easy to get wrong are the server's. */
#include <stddef.h>

#include "zqxml/zqxml.h"

#define AT(type, member, offset) _Static_assert(offsetof(type, member) == (offset), #type "." #member)
#define SIZE(type, size) _Static_assert(sizeof(type) == (size), #type)
#define ALIKE(one, other, member) AT(one, member, offsetof(other, member))

/* A nested pair is aligned as a whole, which leaves a gap before its 32-bit member. */
AT(ZQByteList, numItems, 8);
AT(ZQByteList, bytes, 16);
AT(ZQAssignFunctionStruct, numParameters, 8);
AT(ZQOLEValueStruct, kind, 16);
AT(ZQOLEValueStruct, value, 24);
AT(ZQReferenceStruct, kind, 24);
AT(ZQReferenceStruct, referenceName, 32);
AT(ZQReferenceStruct, referenceValue, 48);
AT(ZQQualifierStruct, right, 16);

/* These only look like nested pairs. */
AT(ZQAssignFilterAPIStruct, numInputValues, 256);
AT(ZQSupportFileStruct, contentSize, 24);
AT(ZQDisplayInstanceList, count, 16);

/* One function serves both structures. */
ALIKE(ZQAssignSQLStruct, ZQSQLStruct, sqlCommand);
ALIKE(ZQServiceStruct, ZQCallGuideStruct, inputFields);
ALIKE(ZQServiceStruct, ZQCallGuideStruct, outputFields);
SIZE(ZQServiceStruct, sizeof(ZQCallGuideStruct));

/* Unions, and members after texts of odd size. */
SIZE(ZQValueStruct, 16);
SIZE(ZQFieldValueOrArithStruct, 24);
SIZE(ZQEntryListFieldStruct, 20);
SIZE(ZQIndexStruct, 324);
SIZE(ZQFieldMappingStruct, 260);
SIZE(ZQFieldLimitStruct, 688);
SIZE(ZQCompoundFormInfo, 2312);
AT(ZQArchiveInfo, daysOfMonth, 264);
AT(ZQOpenWindowStruct, inputFields, 576);
AT(ZQFieldStruct, defaultValue, 544);
