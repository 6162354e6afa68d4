/*
 * Reads an active link's actions, on top of ActionListHandler, which checks that each has a kind.
 */
#pragma once

#include "reader/workflow/action_list.h"
#include "zqxml/active_links.h"

namespace zqxml {

class ZQXMLActLinkActionListHandler final : public ActionListHandler<ZQActLinkActionList> {
 public:
  using ActionListHandler::ActionListHandler;
  Role StartElement(Token token) override;
};

}  // namespace zqxml
