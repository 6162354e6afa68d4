#pragma once

#include <cstdint>
#include <string>

#include "zqxml/status.h"

namespace zqxml::test {

// A status list that frees itself. It converts to the pointer that the exports take.
class Status {
 public:
  Status() = default;
  Status(const Status&) = delete;
  Status& operator=(const Status&) = delete;
  ~Status() { FreeZQStatusList(&list_, 0); }

  // Frees the earlier entries first, since many exports would overwrite them.
  operator ZQStatusList*() {
    FreeZQStatusList(&list_, 0);
    return &list_;
  }

  // The list as it stands, for calls that are to add to it.
  ZQStatusList& List() { return list_; }

  // Of the first entry; 0 and "" when there is none.
  uint32_t Number() const { return list_.count > 0 ? list_.entries[0].messageNum : 0; }
  std::string AppendedText() const;

  // Every entry, for the message of a failed expectation.
  std::string Describe() const;

 private:
  ZQStatusList list_{};
};

}  // namespace zqxml::test
