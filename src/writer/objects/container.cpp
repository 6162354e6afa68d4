/*
 * Writes one container as XML elements: the head, the permission and owner lists, the texts, the
 * type and the references. WriteContainerObject fixes the order of the parts and passes each list,
 * and the type, to a helper together with the local function that fills its element. Those
 * functions throw on a container type or reference kind they don't know. Nothing here takes back
 * what was already added, so after a throw the object is left half filled.
 */
#include "writer/objects/container.h"

#include "util/exception.h"
#include "writer/common/lists.h"
#include "writer/common/optional_parts.h"
#include "writer/common/value.h"

namespace zqxml {
namespace {

void WriteOwnerObjectList(Element parent, const ZQContainerOwnerList& list) {
  // Owners come out in list order, and an owner listed twice is written twice.
  for (const ZQContainerOwnerObject& item : Items(list)) {
    const Element owner = parent.Add(Token::ownerObject);
    owner.AddKeyword(Token::ownerType, EnumCategory::OwnerType, item.ownerType, Token::none);
    owner.AddText(Token::ownerName, item.ownerName);
  }
}

void WriteContainerType(Element parent, const uint32_t& type) {
  const std::optional<Token> word = EnumToKeyword(EnumCategory::ContainerType, type);
  // A type without a keyword stops the write, so no containerType text stands for a number that
  // has no word.
  if (!word) throw ZQXMLException(Message::BadContainerType);
  parent.AppendText(*word);
}

void WriteReference(Element parent, const ZQReferenceStruct& reference) {
  const bool isInternal = reference.kind == ZQ_REFERENCE_INTERNAL;
  // This test has to come before the Add below, which would otherwise take every kind that is not
  // internal for an external one.
  if (!isInternal && reference.kind != ZQ_REFERENCE_EXTERNAL) throw ZQXMLException(Message::BadKeyword);
  const Element target = parent.Add(isInternal ? Token::internalReference : Token::externalReference);
  target.AddText(Token::label, reference.label);
  target.AddText(Token::description, reference.description);
  if (isInternal) {
    target.AddKeyword(Token::referenceType, EnumCategory::ReferenceType, reference.referenceType);
    target.AddText(Token::referenceName, reference.referenceName);
  } else {
    // The same element name holds a keyword in an internal reference but a plain number in an
    // external one, so its text can only be read once the kind is known.
    target.AddSigned(Token::referenceType, reference.referenceType);
    AddIfHasItems(target, Token::accessList, &reference.accessList, WriteGroupList);
    WriteValueElement(target.Add(Token::referenceValue), reference.referenceValue);
  }
}

void WriteReferenceList(Element parent, const ZQReferenceList& list) {
  for (const ZQReferenceStruct& reference : Items(list)) WriteReference(parent.Add(Token::reference), reference);
}

}  // namespace

// Unlike a form, a container writes its access lists even when they are empty.
void WriteContainerObject(Element object, const ObjectHead& head, const ContainerParts& container) {
  WriteObjectHead(object, Token::containerName, head);
  AddIfGiven(object, Token::viewPermissionList, container.viewPermissions, WriteViewPermissionList);
  AddIfGiven(object, Token::addViewPermissionList, container.addViewPermissions, WriteViewPermissionList);
  AddIfGiven(object, Token::subAdminAccessList, container.subAdmins, WriteGroupList);
  AddIfGiven(object, Token::addSubAdminAccessList, container.addSubAdmins, WriteGroupList);
  AddIfGiven(object, Token::ownerObjectList, container.owners, WriteOwnerObjectList);
  AddIfGiven(object, Token::addOwnerObjectList, container.addOwners, WriteOwnerObjectList);
  AddIfNotEmpty(object, Token::label, container.label);
  AddIfNotEmpty(object, Token::description, container.description);
  AddIfGiven(object, Token::containerType, container.containerType, WriteContainerType);
  // References go through the helper that asks for items, unlike the lists above, so an empty list
  // is handled differently here.
  AddIfHasItems(object, Token::referenceList, container.references, WriteReferenceList);
}

}  // namespace zqxml
