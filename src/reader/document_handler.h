#pragma once

#include <string>

#include "reader/handler.h"

namespace zqxml {

// What the first handlers of definition documents share: the two elements that stand around objects.
class ZQXMLDocumentHandler : public ZQXMLBaseHandler {
 public:
  using ZQXMLBaseHandler::ZQXMLBaseHandler;

 protected:
  Role OpenRoot();
  Role OpenApplication();

  virtual void EndRoot() {}

  bool inRoot_ = false;
  std::string applicationName_;  // Empty outside an application.
};

}  // namespace zqxml
