#pragma once

#include "mapped/items.h"
#include "mapped/mapping.h"
#include "mapped/text_to_value.h"
#include "xml/dom.h"

namespace zqxml {

// Matches the declarations below the mapping's root against a request, much as a schema validator would, and collects
// the values of every form instance. The service dialect
//   - refuses a child element that is not declared, where the other stops reading its parent;
//   - reads a complex element that is nil;
//   - checks no fixed values;
//   - keeps an attachment that holds nothing;
//   - finds attributes by their name as written, never by namespace;
//   - knows no default for a choice.
ZQXMLComplexItemList WalkInput(const Declaration& mappingRoot, const DomElement& inputRoot, Dialect dialect,
                               PasswordMode passwordMode);

}  // namespace zqxml
