#pragma once

#include <cstdint>

namespace zqxml {

// Seconds east of UTC in the process's time zone at that instant, in whole minutes as a zone suffix can say it.
int32_t GetTimeZoneOffset(uint32_t time);

// The same, mostly without the C library's time-zone lock, on which writing threads would queue. It follows TZ but may
// miss a zone file replaced on disk, so it is only for times that are written together with their offset.
int32_t RememberedTimeZoneOffset(uint32_t time);

}  // namespace zqxml
