// Calling the exports where a failure is the exception, not the subject.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "structs/heap.h"
#include "support/status.h"
#include "zqxml/documents.h"

namespace zqxml::test {

struct CallFailed : std::runtime_error {
  explicit CallFailed(const Status& status) : runtime_error(status.Describe()), number(status.Number()) {}

  uint32_t number;
};

// Runs call(status), and throws CallFailed for an error.
template <class Call>
void Check(Call call) {
  Status status;
  if (call(status) >= ZQ_STATUS_ERROR) throw CallFailed(status);
}

// The text that call(out, status) delivers; null when it delivers none.
template <class Call>
HeapPtr<char> Delivered(Call call) {
  ZQXMLOutputDoc out = {.docType = ZQ_DOC_MEMORY};
  Check([&](ZQStatusList* status) { return call(&out, status); });
  return HeapPtr<char>(out.text);
}

}  // namespace zqxml::test
