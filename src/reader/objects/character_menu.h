#pragma once

#include <vector>

#include "reader/handler.h"
#include "zqxml/menus.h"

namespace zqxml {

// A menu of fixed items, each with a value or a menu of its own.
class ZQXMLMenuCharHandler final : public Handler<ZQMenuStruct> {
 public:
  ZQXMLMenuCharHandler(ZQXMLHandlerContext& context, ZQMenuStruct& menu);
  Role StartElement(Token token) override;
  void EndOwnElement() override;

 private:
  Role OpenItem();
  Role OpenItemList();
  ZQCharMenuItem& CurrentItem();
  ZQCharMenuItem& CurrentItemAs(uint32_t itemType);
  ZQCharMenuItemList& ChildItems();

  // Outermost first. Only the list below the last one grows, so none of them moves.
  std::vector<ZQCharMenuItem*> openItems_;
};

}  // namespace zqxml
