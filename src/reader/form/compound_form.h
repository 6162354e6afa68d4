#pragma once

#include <cstdint>
#include <string>

#include "reader/handler.h"
#include "zqxml/forms.h"

namespace zqxml {

// A form's type and its details. The types share their storage, so the texts wait until the type is certain.
class ZQXMLCompoundFormHandler final : public Handler<ZQCompoundFormInfo> {
 public:
  using Handler::Handler;
  Role StartElement(Token token) override;
  void EndOwnElement() override;

 private:
  Role OpenType(uint32_t formType);

  bool inJoinForm_ = false;
  Token joinOption_ = Token::Nothing;
  std::string primaryFormName_;
  std::string secondaryFormName_;
  std::string tableName_;
  std::string keyFieldName_;
  std::string vendorName_;
};

}  // namespace zqxml
