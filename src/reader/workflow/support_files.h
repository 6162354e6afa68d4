/*
 * Fills a ZQSupportFileList with one item for each supportFile element.
 */
#pragma once

#include "reader/list_handler.h"
#include "zqxml/active_links.h"

namespace zqxml {

class ZQXMLSupportFileListHandler final : public ListHandler<ZQSupportFileList> {
 public:
  using ListHandler::ListHandler;
  Role StartElement(Token token) override;
};

}  // namespace zqxml
