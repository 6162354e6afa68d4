#pragma once

#include <optional>

#include "mapped/connection.h"
#include "mapped/mapping.h"
#include "xml/element.h"
#include "zqxml/mapped_entries.h"

namespace zqxml {

enum class Passwords : bool { Written, Masked };

// Renders the declarations below the mapping's root and returns the first element that they give, if any. The service
// dialect
//   - prefixes every name in a namespace, even with form="unqualified", and refuses an unbound prefix;
//   - knows no defaults;
//   - gives the first connection value, in attributes and choice selectors too, but not for a field that is null;
//   - does not encrypt for zqPassword;
//   - writes an optional element that no field is mapped to.
std::optional<Element> WalkOutput(const Declaration& mappingRoot, const ComplexEntryGetRecordList* topLists,
                                  Connection connection, Dialect dialect, Passwords passwords, Tree& tree);

}  // namespace zqxml
