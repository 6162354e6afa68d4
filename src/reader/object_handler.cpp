/*
 * Holds what the handlers of all objects share: the check of the start tag, the naming, and the
 * passing over of unwanted objects. An object counts as wanted until its name is read, so elements
 * before the name are checked and stored as usual.
 */
#include "reader/object_handler.h"

#include "util/numbers.h"

namespace zqxml {

uint32_t ReadObjectAttributes(const ZQXMLHandlerContext& context) {
  uint32_t docVersion = 0;
  context.ForEachAttribute([&](const SaxAttribute& attribute) {
    switch (attribute.token) {
      case Token::zqDocVersion: docVersion = ParseUnsigned(attribute.Text()); break;
      case Token::version:
      case Token::xmlns:
      case Token::xmlnsXsi:
      case Token::xsiSchemaLocation:
      case Token::xsiType: break;
      // An attribute not listed above refuses the document.
      default: context.Refuse(attribute);
    }
  });
  return docVersion;
}

void NameObject(ParsedObjectRecord& record, std::string_view name, const Selection& selection) {
  // The record keeps a cut name, but the selection is asked about the full one.
  record.name = CutText(name, ZQ_NAME_SIZE - 1);
  if (!selection.IsObjectWanted(record.objectType, name, record.applicationName)) record.objectType = ZQ_OBJECT_NONE;
}

ZQXMLObjectHandler::ZQXMLObjectHandler(ZQXMLHandlerContext& context, ParsedObjectRecord& record,
                                       const Selection& selection)
    : ZQXMLBaseHandler(context), record_(record), selection_(selection), ownElement_(context.element) {
  record.docVersion = ReadObjectAttributes(context);
}

Role ZQXMLObjectHandler::StartElement(Token token) {
  Role role = StartObjectElement(token);
  // The role is made first, so child handlers open even for an unwanted object. A leaf becomes a
  // group and its callback never runs, which also means that a second name cannot make the object
  // wanted again. An element with the object's own name stays refused.
  const bool isPassedOver = role.Is(Role::Kind::Leaf) || (role.Is(Role::Kind::Refused) && token != ownElement_);
  if (isPassedOver && !IsWanted()) return Role::Group();
  return role;
}

Role ZQXMLObjectHandler::AsObjectName() {
  return Role::Leaf([this](std::string_view text) { NameObject(record_, text, selection_); });
}

}  // namespace zqxml
