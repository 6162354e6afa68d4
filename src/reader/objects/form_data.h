#pragma once

#include <string_view>

#include "reader/object_handler.h"
#include "reader/records.h"
#include "util/text_builder.h"

namespace zqxml {

// Entry data and its mapping are not interpreted: each is captured as the text of an XML document of its own.
class ZQXMLFormDataHandler final : public ObjectHandler<FormDataRecord> {
 public:
  // The declaration is that of the document being read, or empty.
  ZQXMLFormDataHandler(ZQXMLHandlerContext& context, ParsedObject<FormDataRecord>& object, const Selection& selection,
                       std::string_view declaration);

  void Characters(std::string_view text) override;
  void EndOwnElement() override;

 private:
  Role StartObjectElement(Token token) override;

  Role OpenCapture(char*& target);
  Role CaptureElement();

  std::string_view declaration_;
  ZQGNString text_{ZQGNString::kShortTextGrowthStep};
  bool inCapture_ = false;
  bool afterEndTag_ = false;
};

}  // namespace zqxml
