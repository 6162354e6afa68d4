#pragma once

#include "xml/element.h"
#include "zqxml/schedules.h"

namespace zqxml {

// Fills the "time" of an escalation or an archive.
void WriteTimePattern(Element parent, const ZQTimePattern& pattern);

}  // namespace zqxml
