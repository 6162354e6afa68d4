#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

namespace zqxml {

// The fields of an instant in the process's time zone.
std::optional<std::tm> BreakDownLocalTime(uint32_t seconds);

// The instant of local fields, with daylight saving as the zone has it then. Fields out of range carry over.
int64_t ComposeLocalTime(std::tm fields);

uint32_t GetCurrentSeconds();

}  // namespace zqxml
