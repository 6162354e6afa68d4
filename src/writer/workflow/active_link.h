/*
 * Declares the active link writer and the parts it takes besides the common head.
 */
#pragma once

#include <cstdint>

#include "writer/common/object_head.h"
#include "writer/workflow/workflow_head.h"
#include "zqxml/active_links.h"

namespace zqxml {

// The forms, the rule and the error handler are held by value. The other parts are plain pointers
// that this struct doesn't free.
struct ActiveLinkParts {
  const uint32_t* executionOrder;
  WorkflowForms forms;
  const ZQInternalIDList* accessList;
  const ZQInternalIDList* addAccessList;
  const uint32_t* executeOn;
  const uint32_t* controlFieldId;
  const uint32_t* focusFieldId;
  WorkflowRule<ZQActLinkActionList> rule;
  const ZQSupportFileList* supportFiles;
  ErrorHandler errorHandler;
};

void WriteActiveLinkObject(Element object, const ObjectHead& head, const ActiveLinkParts& link);

}  // namespace zqxml
