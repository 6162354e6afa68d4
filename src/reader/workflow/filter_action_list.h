#pragma once

#include "reader/workflow/action_list.h"
#include "zqxml/filters.h"

namespace zqxml {

// The actions of a filter or an escalation.
class ZQXMLFilterActionListHandler final : public ActionListHandler<ZQFilterActionList> {
 public:
  using ActionListHandler::ActionListHandler;
  Role StartElement(Token token) override;
};

}  // namespace zqxml
