// Bit masks are written as lists with one blank between the items. A bit that stands for nothing is dropped.
#pragma once

#include <cstdint>
#include <string>

#include "xml/element.h"
#include "zqxml/schedules.h"

namespace zqxml {

std::string FormatMask(EnumCategory category, uint32_t mask);

// Fills the "time" of an escalation or an archive.
void WriteTimePattern(Element parent, const ZQTimePattern& pattern);

}  // namespace zqxml
