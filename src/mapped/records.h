// What the records of mapped entry calls own.
#pragma once

#include "structs/visitor.h"
#include "zqxml/mapped_entries.h"

namespace zqxml {

void VisitOwned(OwnershipVisitor& visitor, ComplexEntryCreateRecordList& list);
void VisitOwned(OwnershipVisitor& visitor, ComplexEntryCreateRecord& record);
void VisitOwned(OwnershipVisitor& visitor, ComplexEntrySetRecordList& list);
void VisitOwned(OwnershipVisitor& visitor, ComplexEntrySetRecord& record);
void VisitOwned(OwnershipVisitor& visitor, FormMappingRecord& record);

}  // namespace zqxml
