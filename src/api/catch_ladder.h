// No exception leaves the library: every export that takes a status list runs its work through one of these.
#pragma once

#include <cstdint>
#include <type_traits>

#include "util/message.h"
#include "zqxml/status.h"

namespace zqxml {

// Adds the exception being handled to the list as one error entry, and returns the export's result.
// Failures of the XML libraries, and exceptions of unknown type, get the number libraryFailure.
uint32_t ReportCurrentException(ZQStatusList* status, Message libraryFailure) noexcept;

// The work returns a status type, or nothing for success.
template <class Work>
uint32_t Guarded(ZQStatusList* status, Work&& work, Message libraryFailure = Message::XmlFailure) noexcept {
  try {
    if constexpr (std::is_void_v<std::invoke_result_t<Work>>) {
      work();
      return ZQ_STATUS_OK;
    } else {
      return work();
    }
  } catch (...) {
    return ReportCurrentException(status, libraryFailure);
  }
}

// For the exports that begin by emptying the list. Nothing is freed: callers may pass it uninitialised.
template <class Work>
uint32_t GuardedAfresh(ZQStatusList* status, Work&& work) noexcept {
  if (status == nullptr) return ZQ_STATUS_NO_LIST;
  *status = {};
  return Guarded(status, work);
}

}  // namespace zqxml
