// The form instances that a walk finds in a request, before they become the caller's records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mapped/value_types.h"
#include "structs/owned.h"
#include "zqxml/mapped_entries.h"

namespace zqxml {

struct MappedForm {
  std::string name;
  uint32_t primaryKeyId;
  uint32_t distinguishingKeyId;
  uint32_t foreignKeyId;
};

struct ZQXMLComplexItem;
using ZQXMLComplexItemList = std::vector<ZQXMLComplexItem>;

struct ZQXMLComplexItem {
  // A new null value, valid until the next one is added.
  ZQValueStruct& AddFieldSlot(uint32_t fieldId);

  // A whole value always gets a new slot; the parts of one value gather in the first slot of their field.
  ZQValueStruct& SlotFor(const FieldBinding& binding);

  MappedForm form;
  Owned<ZQFieldValueList> values;
  ZQXMLComplexItemList children;
  std::vector<uint32_t> partSlots;  // Where parts have gone so far, which saves searching a long list again.
};

// The values move into the records. What `out` holds is the caller's, also when memory runs out half way.
void ToCreateRecords(ZQXMLComplexItemList items, ComplexEntryCreateRecordList& out);
void ToSetRecords(ZQXMLComplexItemList items, ComplexEntrySetRecordList& out);

}  // namespace zqxml
