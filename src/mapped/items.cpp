#include "mapped/items.h"

#include <algorithm>
#include <new>
#include <type_traits>

#include "structs/items.h"
#include "zqutl/bounded_copy.h"

namespace zqxml {
namespace {

constexpr uint32_t kEntryIdFieldId = 1;

template <class Record>
void CopyKeyValue(const Record& record, uint32_t keyId, ZQValueStruct& keyValue) {
  // A new entry gets its id from the server, whatever the request says.
  if (std::is_same_v<Record, ComplexEntryCreateRecord> && keyId == kEntryIdFieldId) return;

  const auto values = Items(record.values);
  const auto last = std::ranges::find(values.rbegin(), values.rend(), keyId, &ZQFieldValue::fieldId);
  if (last != values.rend() && CopyInto(keyValue, last->value) != 0) throw std::bad_alloc();
}

template <class Record, class List>
void ToRecords(ZQXMLComplexItemList& items, Record* parent, List& out) {
  out.records = NewZeroedArray<Record>(items.size());
  for (ZQXMLComplexItem& item : items) {
    Record& record = out.records[out.count++];
    CopyBounded(record.formName, item.form.name, ZQ_NAME_SIZE - 1);
    record.parent = parent;
    record.primaryKeyId = item.form.primaryKeyId;
    record.distinguishingKeyId = item.form.distinguishingKeyId;
    record.foreignKeyId = item.form.foreignKeyId;
    record.values = item.values.Take();
    CopyKeyValue(record, record.primaryKeyId, record.primaryKeyValue);
    CopyKeyValue(record, record.distinguishingKeyId, record.distinguishingKeyValue);
    ToRecords(item.children, &record, record.children);
  }
}

}  // namespace

ZQValueStruct& ZQXMLComplexItem::AddFieldSlot(uint32_t fieldId) {
  ZQFieldValue& slot = AppendItem(*values);
  slot.fieldId = fieldId;
  return slot.value;
}

ZQValueStruct& ZQXMLComplexItem::SlotFor(const FieldBinding& binding) {
  if (binding.part == FieldPart::Whole) return AddFieldSlot(binding.fieldId);

  const std::span<ZQFieldValue> slots = Items(*values);
  for (const uint32_t index : partSlots) {
    if (slots[index].fieldId == binding.fieldId) return slots[index].value;
  }
  const auto first = std::ranges::find(slots, binding.fieldId, &ZQFieldValue::fieldId);
  partSlots.push_back(static_cast<uint32_t>(first - slots.begin()));
  return first != slots.end() ? first->value : AddFieldSlot(binding.fieldId);
}

void ToCreateRecords(ZQXMLComplexItemList items, ComplexEntryCreateRecordList& out) {
  ToRecords<ComplexEntryCreateRecord>(items, nullptr, out);
}

void ToSetRecords(ZQXMLComplexItemList items, ComplexEntrySetRecordList& out) {
  ToRecords<ComplexEntrySetRecord>(items, nullptr, out);
}

}  // namespace zqxml
