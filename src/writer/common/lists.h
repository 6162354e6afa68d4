// The small lists that several kinds of object carry. Each function fills the list element that it is given.
#pragma once

#include "xml/element.h"
#include "zqxml/lists.h"

namespace zqxml {

void WriteFieldPermissionList(Element parent, const ZQPermissionList& list);
void WriteViewPermissionList(Element parent, const ZQPermissionList& list);
void WriteGroupList(Element parent, const ZQInternalIDList& groups);
void WriteSortList(Element parent, const ZQSortList& list);
void WritePropList(Element parent, const ZQPropList& list);

}  // namespace zqxml
