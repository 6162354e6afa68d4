/*
 * Reads a container's references, each an item of the list that is either internal or external.
 * The kind decides which members may be written, so two flags guard it: once a member that depends
 * on the kind has been opened, the kind cannot change.
 */
#include "reader/objects/references.h"

#include "reader/common/lists.h"
#include "reader/common/value.h"

namespace zqxml {

Role ZQXMLContainerRefListHandler::StartElement(Token token) {
  switch (token) {
    case Token::reference: return OpenReference();
    case Token::internalReference: return OpenKind(ZQ_REFERENCE_INTERNAL);
    case Token::externalReference: return OpenKind(ZQ_REFERENCE_EXTERNAL);
    case Token::label: return AsText(CurrentItem().label);
    case Token::description: return AsText(CurrentItem().description);
    case Token::referenceType: return AsReferenceType();
    case Token::referenceName: return AsText(CurrentOfKind(ZQ_REFERENCE_INTERNAL).referenceName);
    case Token::accessList: return Child<ZQXMLInternalIDListHandler>(CurrentOfKind(ZQ_REFERENCE_EXTERNAL).accessList);
    case Token::referenceValue: return Child<ZQXMLValueHandler>(CurrentOfKind(ZQ_REFERENCE_EXTERNAL).referenceValue);
    default: return Role::Refused();
  }
}

Role ZQXMLContainerRefListHandler::OpenReference() {
  // Both flags describe the current reference, so they start afresh with each one.
  hasKindElement_ = false;
  usesKind_ = false;
  return OpenItem();
}

// A reference is internal until it is told otherwise, so its name may have come already.
Role ZQXMLContainerRefListHandler::OpenKind(uint32_t kind) {
  ZQReferenceStruct& reference = CurrentItem();
  // After a referenceName, a first internalReference passes but externalReference fails, as the
  // stored name would then be taken for pointers. A second kind element fails as well.
  Require(!hasKindElement_ && (!usesKind_ || reference.kind == kind));
  hasKindElement_ = true;
  reference.kind = kind;
  return Role::Group();
}

Role ZQXMLContainerRefListHandler::AsReferenceType() {
  ZQReferenceStruct& reference = CurrentItem();
  // External types are plain numbers, internal ones keywords. The kind known at this point
  // decides.
  if (reference.kind == ZQ_REFERENCE_EXTERNAL) return AsNumber(reference.referenceType);
  return AsKeyword(reference.referenceType, EnumCategory::ReferenceType);
}

ZQReferenceStruct& ZQXMLContainerRefListHandler::CurrentOfKind(uint32_t kind) {
  ZQReferenceStruct& reference = CurrentItem();
  Require(reference.kind == kind);
  // Set before the caller writes, so that OpenKind sees the storage as taken.
  usesKind_ = true;
  return reference;
}

}  // namespace zqxml
