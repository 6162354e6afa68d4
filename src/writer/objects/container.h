/*
 * Declares the writer for containers and the bundle of pointers it takes.
 */
#pragma once

#include <cstdint>

#include "writer/common/object_head.h"
#include "zqxml/containers.h"

namespace zqxml {

// Holds plain pointers and frees nothing, so what they point to must outlive the
// WriteContainerObject call. A pointer to containerType can tell a type of 0 from no type.
struct ContainerParts {
  const ZQPermissionList* viewPermissions;
  const ZQPermissionList* addViewPermissions;
  const ZQInternalIDList* subAdmins;
  const ZQInternalIDList* addSubAdmins;
  const ZQContainerOwnerList* owners;
  const ZQContainerOwnerList* addOwners;
  const char* label;
  const char* description;
  const uint32_t* containerType;
  const ZQReferenceList* references;
};

// Throws Message::BadContainerType for an unknown type.
void WriteContainerObject(Element object, const ObjectHead& head, const ContainerParts& container);

}  // namespace zqxml
