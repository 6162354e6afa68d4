// What the getters share: finding an object in a stream, and handing its parts to the caller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "reader/parsed_objects.h"
#include "reader/records.h"
#include "structs/text_of.h"
#include "util/exception.h"
#include "zqxml/reading.h"

// The name by which the C API knows it.
struct ZQXMLParsedObjects final : zqxml::ParsedObjects {};

namespace zqxml {

template <class Payload>
const ParsedObject<Payload>& FindObject(const ZQXMLParsedStream* stream, const char* name,
                                        const char* applicationName) {
  if (stream != nullptr && stream->first != nullptr && name != nullptr) {
    if (const auto* object = stream->first->FindParsedObject<Payload>(name, TextOf(applicationName))) return *object;
  }
  if (Payload::kType == ZQ_OBJECT_LOCK_BLOCK) throw ZQXMLException(Message::LockBlockNotFound);
  throw ZQXMLException(Message::ObjectNotFound, TextOf(name));
}

// A deep copy, unless `out` is null. A failure carries the part's name, if it is given one.
template <class Part>
void HandOut(Part* out, const Part& part, std::string_view partName = {}) {
  if (out == nullptr) return;
  if (const int32_t failure = CopyInto(*out, part)) throw ZQXMLException(static_cast<Message>(failure), partName);
}

// The caller's buffer is as wide as the text's own.
template <size_t N>
void HandOut(char* out, const char (&text)[N]) {
  if (out != nullptr) std::memcpy(out, text, TextOf(text).size() + 1);
}

inline void HandOutHead(const ObjectHead& head, char* owner, char* lastModifiedBy, uint32_t* modifiedDate,
                        char** helpText, char** changeHistory, ZQPropList* objectProperties) {
  HandOut(owner, head.owner);
  HandOut(lastModifiedBy, head.lastModifiedBy);
  HandOut(modifiedDate, head.modifiedDate);
  HandOut(helpText, head.helpText);
  HandOut(changeHistory, head.changeHistory);
  HandOut(objectProperties, head.objectProperties);
}

inline void HandOutAccess(const AccessLists& access, ZQPermissionList* viewPermissionList,
                          ZQPermissionList* addViewPermissionList, ZQInternalIDList* subAdminAccessList,
                          ZQInternalIDList* addSubAdminAccessList) {
  HandOut(viewPermissionList, access.viewPermissionList);
  HandOut(addViewPermissionList, access.addViewPermissionList);
  HandOut(subAdminAccessList, access.subAdminAccessList);
  HandOut(addSubAdminAccessList, access.addSubAdminAccessList);
}

}  // namespace zqxml
