#pragma once

#include "reader/list_handler.h"
#include "zqxml/fields.h"

namespace zqxml {

// How a field looks in the views of its form.
class ZQXMLDInstanceListHandler final : public ListHandler<ZQDisplayInstanceList> {
 public:
  using ListHandler::ListHandler;
  Role StartElement(Token token) override;
};

}  // namespace zqxml
