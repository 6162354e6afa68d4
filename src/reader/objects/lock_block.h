#pragma once

#include <string_view>

#include "reader/list_handler.h"
#include "reader/object_handler.h"
#include "reader/records.h"

namespace zqxml {

// Fills an entry from the attributes of an "object" element. Without a type or a name the entry stays empty.
void ReadLockedObject(const ZQXMLHandlerContext& context, std::string_view applicationName, ZQObjectNameEntry& entry);

// The names and the encrypted definition of locked objects. It is kept whatever the selection.
class ZQXMLLockBlockHandler final : public ObjectHandler<LockBlockRecord> {
 public:
  using ObjectHandler::ObjectHandler;

 private:
  Role StartObjectElement(Token token) override;

  Role AsName();
  Role AsDefinition();

  PendingItems<ZQObjectNameEntry> objects_;
};

}  // namespace zqxml
