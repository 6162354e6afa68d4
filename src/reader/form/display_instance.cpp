/*
 * Reads the display properties of a field: one common list, and one for each display instance,
 * which carries the ID of its view.
 */
#include "reader/form/display_instance.h"

#include "reader/common/lists.h"

namespace zqxml {
namespace {

class ZQXMLDInstanceHandler final : public Handler<ZQDisplayInstance> {
 public:
  using Handler::Handler;

  Role StartElement(Token token) override {
    switch (token) {
      case Token::viewID: return AsNumber(result_.viewId);
      case Token::displayProperties: return Child<ZQXMLPropListHandler>(result_.displayProperties);
      default: return Role::Refused();
    }
  }
};

}  // namespace

Role ZQXMLDInstanceListHandler::StartElement(Token token) {
  switch (token) {
    case Token::commonProperties: return Child<ZQXMLPropListHandler>(result_.commonProperties);
    // A displayInstance nested in this one is refused, so the list does not grow while the child
    // fills its item.
    case Token::displayInstance: return Child<ZQXMLDInstanceHandler>(AppendItem(result_));
    default: return Role::Refused();
  }
}

}  // namespace zqxml
