#pragma once

#include <string_view>

#include "reader/object_key.h"
#include "zqxml/objects.h"

namespace zqxml {

// The objects that the caller wants.
class Selection {
 public:
  // A null or empty list wants all. The list must outlive the selection.
  explicit Selection(const ZQStructItemList* list);

  // By its own name, or by that of its application.
  bool IsObjectWanted(ZQParsedObjectType type, std::string_view name, std::string_view applicationName) const;

  // The first item that names the object, or null.
  const ZQStructItem* Find(ZQParsedObjectType type, std::string_view name) const;

 private:
  ObjectMap<const ZQStructItem*> items_;
};

}  // namespace zqxml
