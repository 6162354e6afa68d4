/*
 * Declares the writer that puts an OLE automation structure under an element.
 */
#pragma once

#include "xml/element.h"
#include "zqxml/ole.h"

namespace zqxml {

void WriteOleAutomation(Element parent, const ZQOLEStruct& automation);

}  // namespace zqxml
