#include "reader/document_handler.h"

namespace zqxml {
namespace {

// More than a selection or a name list holds, so that a longer name does not match one that was cut.
constexpr size_t kMaxApplicationNameLength = 259;

}  // namespace

Role ZQXMLDocumentHandler::OpenRoot() {
  Require(!inRoot_);
  inRoot_ = true;
  return Role::Group([this] {
    inRoot_ = false;
    EndRoot();
  });
}

// A nameless application inside another goes by the name of that one.
Role ZQXMLDocumentHandler::OpenApplication() {
  const std::string name = context_.OnlyAttribute(Token::name).value_or("");
  if (!name.empty()) applicationName_ = CutText(name, kMaxApplicationNameLength);
  return Role::Group([this] { applicationName_.clear(); });
}

}  // namespace zqxml
