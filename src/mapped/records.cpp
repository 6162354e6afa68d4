#include "mapped/records.h"

#include "structs/exports.h"

namespace zqxml {

void VisitOwned(OwnershipVisitor& visitor, ComplexEntryCreateRecordList& list) {
  visitor.OwnsArray(list.count, list.records);
}

void VisitOwned(OwnershipVisitor& visitor, ComplexEntryCreateRecord& record) {
  visitor.Owns(record.children, record.values, record.primaryKeyValue, record.distinguishingKeyValue);
}

void VisitOwned(OwnershipVisitor& visitor, ComplexEntrySetRecordList& list) {
  visitor.OwnsArray(list.count, list.records);
}

void VisitOwned(OwnershipVisitor& visitor, ComplexEntrySetRecord& record) {
  visitor.Owns(record.primaryKeyValue, record.distinguishingKeyValue, record.children, record.values);
}

void VisitOwned(OwnershipVisitor& visitor, FormMappingRecord& record) {
  visitor.Owns(record.fieldIds);
  visitor.OwnsArray(record.children.count, record.children.records);
}

}  // namespace zqxml

ZQXML_DEFINE_FREE(ComplexEntryCreateRecordList)
ZQXML_DEFINE_FREE(ComplexEntrySetRecordList)
ZQXML_DEFINE_FREE(FormMappingRecord)
