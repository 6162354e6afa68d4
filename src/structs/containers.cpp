/*
 * Gives container references their ownership rule and defines the free and copy exports that rest
 * on it.
 */
#include "zqxml/containers.h"

#include "structs/exports.h"

namespace zqxml {

void VisitOwned(OwnershipVisitor& visitor, ZQReferenceStruct& reference) {
  visitor.Owns(reference.label, reference.description);
  // Test the kind before the zeroing below, which clears it on a free.
  if (reference.kind == ZQ_REFERENCE_EXTERNAL) visitor.Owns(reference.accessList, reference.referenceValue);
  visitor.ZeroWhenFreed(reference);
}

}  // namespace zqxml

ZQXML_DEFINE_FREE(ZQReferenceStruct)
ZQXML_DEFINE_FREE(ZQReferenceList)

ZQXML_DEFINE_COPY(ZQReferenceList)
ZQXML_DEFINE_COPY(ZQContainerOwnerList)
