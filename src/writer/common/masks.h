// Bit masks are written as lists with one blank between the items. A bit that stands for nothing is dropped.
#pragma once

#include <cstdint>
#include <string>

#include "keywords/enumerations.h"

namespace zqxml {

std::string FormatMask(EnumCategory category, uint32_t mask);

// The lowest bit stands for the first number.
std::string FormatNumberMask(uint32_t mask, uint32_t first, uint32_t last);

}  // namespace zqxml
