/*
 * Declares the filter writer and its parts, which are like an active link's but without access
 * lists, field IDs or support files.
 */
#pragma once

#include <cstdint>

#include "writer/common/object_head.h"
#include "writer/workflow/workflow_head.h"
#include "zqxml/filters.h"

namespace zqxml {

struct FilterParts {
  const uint32_t* executionOrder;
  WorkflowForms forms;
  const uint32_t* executeOn;
  WorkflowRule<ZQFilterActionList> rule;
  ErrorHandler errorHandler;
};

void WriteFilterObject(Element object, const ObjectHead& head, const FilterParts& filter);

}  // namespace zqxml
