#include "util/time_zone.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string_view>

#include "zqutl/local_time.h"

namespace zqxml {
namespace {

constexpr int32_t kMinute = 60;
constexpr uint32_t kDay = 24 * 60 * 60;

// A UTC day throughout which a zone has one offset.
struct alignas(8) SteadyDay {
  uint32_t zone;  // Never 0.
  uint16_t day;
  int16_t offsetMinutes;
};

static_assert(std::atomic<SteadyDay>::is_always_lock_free);
std::array<std::atomic<SteadyDay>, 4096> steadyDays;

uint32_t HashOfZoneSetting() {
  const char* const setting = std::getenv("TZ");
  return setting == nullptr ? 1 : static_cast<uint32_t>(std::hash<std::string_view>()(setting)) | 2;
}

}  // namespace

int32_t GetTimeZoneOffset(uint32_t time) {
  const std::optional<std::tm> local = BreakDownLocalTime(time);
  return local ? static_cast<int32_t>(local->tm_gmtoff / kMinute * kMinute) : 0;
}

int32_t RememberedTimeZoneOffset(uint32_t time) {
  const uint32_t zone = HashOfZoneSetting();
  const auto day = static_cast<uint16_t>(time / kDay);
  std::atomic<SteadyDay>& slot = steadyDays[day % steadyDays.size()];
  if (const SteadyDay known = slot.load(std::memory_order_relaxed); known.zone == zone && known.day == day) {
    return known.offsetMinutes * kMinute;
  }

  tzset();  // What is remembered must belong to this setting.
  const int32_t offset = GetTimeZoneOffset(time);
  if (GetTimeZoneOffset(day * kDay) == offset && GetTimeZoneOffset(day * kDay + (kDay - 1)) == offset) {
    slot.store({zone, day, static_cast<int16_t>(offset / kMinute)}, std::memory_order_relaxed);
  }
  return offset;
}

}  // namespace zqxml
