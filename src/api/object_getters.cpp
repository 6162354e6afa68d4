/*
 * Hands the parts of one parsed object to a C caller, through output pointers that may be null
 * where a part is not wanted. A getter finds its record by name in the stream that
 * ParseXMLDocument filled, hands out the record's parts one by one, and reports through Guarded
 * and the status list. The records are only read, so the same object can be fetched again. Outputs
 * are written in statement order, so when one copy throws, those before it are already written and
 * those after it are untouched.
 */
#include <algorithm>
#include <cstdlib>

#include "api/catch_ladder.h"
#include "api/parsed_stream.h"
#include "zqxml/getters.h"

using namespace zqxml;

namespace {

// Gives the caller a calloc'd copy of the image's bytes, to be released with free. The length is
// not part of the result: an imageSize of 5 gives exactly 5 bytes with no terminator, and an
// imageSize of 0 gives one zero byte, so the caller needs imageSize to tell the two cases apart.
void HandOutContent(void** out, const ImageRecord& image) {
  // Leaves before anything is allocated, since there would be no one to own the memory.
  if (out == nullptr) return;
  *out = std::calloc(std::max(image.imageSize, 1U), 1);
  // At least one byte is asked for above because calloc may return null for a size of zero, which
  // would be taken here for a lack of memory.
  if (*out == nullptr) throw ZQXMLException(Message::NoMemory, "image content");
  std::copy_n(image.imageContent, image.imageSize, static_cast<uint8_t*>(*out));
}

}  // namespace

// The char** outputs receive newly made text, while owner and lastModifiedBy are buffers of the
// caller's that are written in place.
uint32_t GetContainerFromXML(const ZQXMLParsedStream* stream, const char* name, const char* applicationName,
                             ZQPermissionList* viewPermissionList, ZQPermissionList* addViewPermissionList,
                             ZQInternalIDList* subAdminAccessList, ZQInternalIDList* addSubAdminAccessList,
                             ZQContainerOwnerList* ownerObjectList, ZQContainerOwnerList* addOwnerObjectList,
                             char** label, char** description, uint32_t* containerType, ZQReferenceList* referenceList,
                             char* owner, char* lastModifiedBy, uint32_t* modifiedDate, char** helpText,
                             char** changeHistory, ZQPropList* objectProperties, uint32_t* docVersion,
                             ZQStatusList* status) {
  return Guarded(status, [&] {
    // The reference points into the stream, which must stay alive until the last part is copied. A
    // null stream, an empty one, a null name and a name that is not found all end in the same
    // ObjectNotFound exception.
    const auto& object = FindObject<ContainerRecord>(stream, name, applicationName);
    const ContainerRecord& container = *object.payload;
    // The two permission lists share a type, as do the two ID lists, so a swapped pair would still
    // compile.
    HandOutAccess(container.access, viewPermissionList, addViewPermissionList, subAdminAccessList,
                  addSubAdminAccessList);
    HandOut(ownerObjectList, container.ownerObjectList);
    HandOut(addOwnerObjectList, container.addOwnerObjectList);
    HandOut(label, container.label);
    HandOut(description, container.description);
    HandOut(containerType, container.containerType);
    HandOut(referenceList, container.referenceList);
    // The two names are copied with their terminator and no padding: an owner of 4 characters
    // writes 5 bytes and leaves the rest of the buffer as it was.
    HandOutHead(container.head, owner, lastModifiedBy, modifiedDate, helpText, changeHistory, objectProperties);
    // The version is kept beside the payload, not in it, which is why the wrapper is held as well
    // as the record.
    HandOut(docVersion, object.docVersion);
  });
}

uint32_t GetMenuFromXML(const ZQXMLParsedStream* stream, const char* name, const char* applicationName,
                        uint32_t* refreshType, ZQMenuStruct* definition, char* owner, char* lastModifiedBy,
                        uint32_t* modifiedDate, char** helpText, char** changeHistory, ZQPropList* objectProperties,
                        uint32_t* docVersion, ZQStatusList* status) {
  return Guarded(status, [&] {
    const auto& object = FindObject<MenuRecord>(stream, name, applicationName);
    const MenuRecord& menu = *object.payload;
    HandOut(refreshType, menu.refreshType);
    HandOut(definition, menu.definition);
    HandOutHead(menu.head, owner, lastModifiedBy, modifiedDate, helpText, changeHistory, objectProperties);
    HandOut(docVersion, object.docVersion);
  });
}

uint32_t GetDSOMappingFromXML(const ZQXMLParsedStream* stream, const char* name, const char* applicationName,
                              char* fromForm, char* fromServer, char* toForm, char* toServer, uint32_t* enabled,
                              uint32_t* updateCode, uint32_t* transferMode, uint32_t* mapType, uint32_t* returnMapType,
                              uint32_t* defaultMap, uint32_t* duplicateAction, uint32_t* patternMatch,
                              uint32_t* requiredFields, uint32_t* retryTime, char** mapping, char** returnMapping,
                              char** matchQualification, char** excludeFields, char** returnExcludeFields, char* owner,
                              char* lastModifiedBy, uint32_t* modifiedDate, char** helpText, char** changeHistory,
                              ZQPropList* objectProperties, uint32_t* docVersion, ZQStatusList* status) {
  return Guarded(status, [&] {
    const auto& object = FindObject<DSOMappingRecord>(stream, name, applicationName);
    const DSOMappingRecord& dso = *object.payload;
    // These four are char arrays in the record, so the overload that writes into the caller's
    // buffer is chosen, and nothing is allocated for them.
    HandOut(fromForm, dso.fromForm);
    HandOut(fromServer, dso.fromServer);
    HandOut(toForm, dso.toForm);
    HandOut(toServer, dso.toServer);
    // The ten numbers from here to retryTime have the same type, so the compiler cannot notice a
    // mismatched pair.
    HandOut(enabled, dso.enabled);
    HandOut(updateCode, dso.updateCode);
    HandOut(transferMode, dso.transferMode);
    HandOut(mapType, dso.mapType);
    HandOut(returnMapType, dso.returnMapType);
    HandOut(defaultMap, dso.defaultMap);
    HandOut(duplicateAction, dso.duplicateAction);
    HandOut(patternMatch, dso.patternMatch);
    HandOut(requiredFields, dso.requiredFields);
    HandOut(retryTime, dso.retryTime);
    // From here on the outputs are char**, so these five texts become separate copies that the
    // caller owns.
    HandOut(mapping, dso.mapping);
    HandOut(returnMapping, dso.returnMapping);
    HandOut(matchQualification, dso.matchQualification);
    HandOut(excludeFields, dso.excludeFields);
    HandOut(returnExcludeFields, dso.returnExcludeFields);
    HandOutHead(dso.head, owner, lastModifiedBy, modifiedDate, helpText, changeHistory, objectProperties);
    HandOut(docVersion, object.docVersion);
  });
}

uint32_t GetDSOPoolFromXML(const ZQXMLParsedStream* stream, const char* name, const char* applicationName,
                           uint32_t* enabled, uint32_t* defaultPool, uint32_t* threadCount, char** connection,
                           uint32_t* polling, uint32_t* pollingInterval, char* owner, char* lastModifiedBy,
                           uint32_t* modifiedDate, char** helpText, char** changeHistory, ZQPropList* objectProperties,
                           uint32_t* docVersion, ZQStatusList* status) {
  return Guarded(status, [&] {
    const auto& object = FindObject<DSOPoolRecord>(stream, name, applicationName);
    const DSOPoolRecord& pool = *object.payload;
    HandOut(enabled, pool.enabled);
    HandOut(defaultPool, pool.defaultPool);
    HandOut(threadCount, pool.threadCount);
    HandOut(connection, pool.connection);
    HandOut(polling, pool.polling);
    HandOut(pollingInterval, pool.pollingInterval);
    HandOutHead(pool.head, owner, lastModifiedBy, modifiedDate, helpText, changeHistory, objectProperties);
    HandOut(docVersion, object.docVersion);
  });
}

uint32_t GetImageFromXML(const ZQXMLParsedStream* stream, const char* name, const char* applicationName,
                         char** imageType, uint32_t* imageSize, char** imageChecksum, uint32_t* modifiedDate,
                         char** description, char* owner, char* lastModifiedBy, char** helpText, char** changeHistory,
                         ZQPropList* objectProperties, void** imageContent, ZQStatusList* status) {
  return Guarded(status, [&] {
    // The payload is taken at once because this getter has no docVersion output, the one thing the
    // wrapper would be needed for.
    const ImageRecord& image = *FindObject<ImageRecord>(stream, name, applicationName).payload;
    // The part names given in this getter travel with the exception, so a failed copy says which
    // text it was.
    HandOut(imageType, image.imageType, "image type");
    HandOut(imageSize, image.imageSize);
    HandOut(imageChecksum, image.imageChecksum, "checksum");
    HandOut(modifiedDate, image.head.modifiedDate);
    HandOut(description, image.description, "image description");
    // The date was handed out above, so null makes HandOutHead pass over it.
    HandOutHead(image.head, owner, lastModifiedBy, nullptr, helpText, changeHistory, objectProperties);
    HandOutContent(imageContent, image);
  });
}

uint32_t GetLockBlockFromXML(const ZQXMLParsedStream* stream, const char* name, ZQObjectNameList* objectList,
                             uint8_t** encryptedDefinition, uint32_t* docVersion, uint32_t* encryptedEncoding,
                             ZQStatusList* status) {
  return Guarded(status, [&] {
    // Lock blocks are looked up without an application name, and a failed lookup throws
    // LockBlockNotFound, which does not carry the name.
    const auto& object = FindObject<LockBlockRecord>(stream, name, nullptr);
    const LockBlockRecord& block = *object.payload;
    HandOut(objectList, block.objectList);
    // Copies the pointer and not the bytes, so the caller and the record then refer to the same
    // buffer, unlike the deep copies that HandOut makes.
    if (encryptedDefinition != nullptr) *encryptedDefinition = block.encryptedDefinition;
    HandOut(docVersion, object.docVersion);
    HandOut(encryptedEncoding, block.encryptedEncoding);
  });
}
