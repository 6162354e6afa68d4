#pragma once

#include <cstdint>
#include <string_view>

#include "util/message.h"
#include "zqxml/status.h"

namespace zqxml {

// Adds an entry with the catalog's text for the message. Returns the type of the list's most severe entry;
// ZQ_STATUS_ERROR for a null list and ZQ_STATUS_FATAL when memory fails.
uint32_t AppendStatus(ZQStatusList* list, uint32_t messageType, Message message,
                      std::string_view appendedText = {}) noexcept;

inline bool HasError(const ZQStatusList& list) noexcept {
  return list.count > 0 && list.entries[0].messageType >= ZQ_STATUS_ERROR;
}

}  // namespace zqxml
