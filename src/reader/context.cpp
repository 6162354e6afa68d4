/*
 * Reads a lone attribute and turns errors into exceptions that carry the parse position. The
 * failing methods all take that position from Where, which has none to give while no locator is
 * set.
 */
#include "reader/context.h"

namespace zqxml {

std::optional<std::string> ZQXMLHandlerContext::OnlyAttribute(Token token) const {
  std::optional<std::string> value;
  ForEachAttribute([&](const SaxAttribute& attribute) {
    // Refuse throws, so the line below runs only for the wanted attribute. An absent one yields
    // nullopt, an empty one an empty string.
    if (attribute.token != token) Refuse(attribute);
    value = attribute.Text();
  });
  return value;
}

std::optional<Position> ZQXMLHandlerContext::Where() const {
  if (locator == nullptr) return std::nullopt;
  return Position{locator->getLineNumber(), locator->getColumnNumber()};
}

void ZQXMLHandlerContext::Fail(Message message) const { throw ZQXMLException(message, Where()); }

void ZQXMLHandlerContext::RefuseElement() const {
  throw ZQXMLException(Message::ElementNotAllowed, ToLocalLossy(elementName), Where());
}

void ZQXMLHandlerContext::Refuse(const SaxAttribute& attribute) const {
  throw ZQXMLException(Message::AttributeNotAllowed, ToLocalLossy(attribute.name), Where());
}

}  // namespace zqxml
