#pragma once

#include "reader/list_handler.h"
#include "reader/object_handler.h"
#include "reader/records.h"

namespace zqxml {

class ZQXMLViewListHandler final : public ListHandler<ZQViewList> {
 public:
  using ListHandler::ListHandler;
  Role StartElement(Token token) override;
};

// A form's views as an object of their own. A selection that names views keeps only those.
class ZQXMLVUIHandler final : public ObjectHandler<VUIRecord> {
 public:
  using ObjectHandler::ObjectHandler;
  void EndOwnElement() override;

 private:
  Role StartObjectElement(Token token) override;
};

}  // namespace zqxml
