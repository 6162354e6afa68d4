#pragma once

#include "xml/element.h"
#include "zqxml/assignments.h"

namespace zqxml {

// Appends the element of one source of a value; nothing for an unknown kind.
void WriteAssignElement(Element parent, const ZQAssignStruct& source);

// Fills a "field" source, or the target of a push.
void WriteAssignField(Element parent, const ZQAssignFieldStruct& field);

// Fills a "dde" source or action.
void WriteDDEAssign(Element parent, const ZQDDEStruct& dde);

// One element of that name for each field and its source.
void WriteFieldAssignList(Element parent, Token itemName, const ZQFieldAssignList& list);

}  // namespace zqxml
