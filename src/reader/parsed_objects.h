#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "reader/object_key.h"
#include "structs/owned.h"

namespace zqxml {

struct ParsedObjectRecord {
  virtual ~ParsedObjectRecord() = default;

  ZQParsedObjectType objectType = ZQ_OBJECT_NONE;  // Back to that once the selection has turned the object down.
  uint32_t docVersion = 0;
  std::string name;
  std::string applicationName;
};

// The payload is one of reader/records.h.
template <class Payload>
struct ParsedObject final : ParsedObjectRecord {
  Owned<Payload> payload;
};

// The objects of one document, in document order.
class ParsedObjects {
 public:
  template <class Payload>
  ParsedObject<Payload>& NewParsedObject(std::string_view applicationName) {
    PruneDroppedRecords();
    auto object = std::make_unique<ParsedObject<Payload>>();
    object->objectType = Payload::kType;
    object->applicationName = applicationName;
    return static_cast<ParsedObject<Payload>&>(*records_.emplace_back(std::move(object)));
  }

  // Removes what the selection turned down. As it runs before each new object, that can only be the last record.
  void PruneDroppedRecords();

  // To be called once, when the document has been read.
  void BuildIndex();

  // The first such object, or null. An empty application name stands for any.
  template <class Payload>
  const ParsedObject<Payload>* FindParsedObject(std::string_view name, std::string_view applicationName) const {
    const auto found = index_.find({Payload::kType, name, applicationName});
    return found == index_.end() ? nullptr : static_cast<const ParsedObject<Payload>*>(found->second);
  }

  bool IsEmpty() const { return records_.empty(); }

  // Fills two empty lists with one item for each record. After a failure they are still to be released.
  void BuildParsedItemLists(ZQStructItemList& items, ZQNameList& applicationNames) const;

 private:
  std::vector<std::unique_ptr<ParsedObjectRecord>> records_;
  ObjectMap<const ParsedObjectRecord*> index_;
};

}  // namespace zqxml
