#pragma once

#include <string>

#include "reader/handler.h"

namespace zqxml {

// Who changed an object, when and why, packed as a diary. Without entries that is the empty text.
class ZQXMLChangeHistHandler final : public Handler<char*> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;
  void EndOwnElement() override;

 private:
  Role OpenEntry();
  void EndEntry();

  std::string diary_;
  std::string userName_;
  std::string modifiedDate_;
  std::string text_;
};

}  // namespace zqxml
