/*
 * Writes the common parts of an object in a fixed order, skipping the absent ones.
 */
#include "writer/common/object_head.h"

#include "writer/common/change_history.h"
#include "writer/common/lists.h"
#include "writer/common/optional_parts.h"

namespace zqxml {

void WriteObjectHead(Element object, Token nameElement, const ObjectHead& head) {
  AddIfNotEmpty(object, nameElement, head.name);
  AddIfNotEmpty(object, Token::owner, head.owner);
  AddIfNotEmpty(object, Token::lastModifiedBy, head.lastModifiedBy);
  AddDateTimeIfGiven(object, Token::modifiedDate, head.modifiedDate);
  // An empty help text keeps its element, while an empty name or owner does not.
  AddIfGiven(object, Token::helpText, head.helpText);
  AddChangeHistory(object, head.changeHistory);
  AddObjectProperties(object, head.objectProperties);
}

// Null and an empty list are treated alike: neither gets an element.
void AddObjectProperties(Element object, const ZQPropList* properties) {
  AddIfHasItems(object, Token::objectProperties, properties, WritePropList);
}

}  // namespace zqxml
