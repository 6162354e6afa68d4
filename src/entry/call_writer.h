#pragma once

#include <cstdint>
#include <string_view>

#include "entry/calls.h"
#include "entry/field_writer.h"
#include "xml/element.h"
#include "zqxml/status.h"

namespace zqxml {

// The element of one call with its two parts, which are there even when they stay empty.
class CallWriter {
 public:
  CallWriter(const EntryCall& call, std::string_view formName);

  Element Root() const { return root_; }
  Element Request() const { return request_; }
  Element Reply() const { return reply_; }
  FieldWriter& Fields() { return fields_; }

 private:
  Tree tree_;
  Element root_;
  Element request_;
  Element reply_;
  FieldWriter fields_;
};

// What the server had to say about the call. Nothing for a null or empty list.
void WriteStatusList(Element reply, const ZQStatusList* replyStatus);

// Peers count a warning as a failure too.
inline bool IsSuccess(const ZQStatusList* replyStatus) {
  return replyStatus == nullptr || replyStatus->entries == nullptr || replyStatus->count == 0;
}

}  // namespace zqxml
