/*
 * Writes the two kinds of distributed objects, mappings and pools, as child elements of an object.
 * Each function writes the shared head first and then its own parts in a fixed order, leaving the
 * test for a missing part to the helpers. The two share no state and don't call each other.
 */
#include "writer/objects/distributed.h"

#include "writer/common/optional_parts.h"

namespace zqxml {

// The order of the calls is the order of the elements, and it differs from the order of the
// struct's fields: fromServer is written before fromForm.
void WriteDSOMappingObject(Element object, const ObjectHead& head, const DistributedMappingParts& map) {
  WriteObjectHead(object, Token::distributedMappingName, head);
  AddIfNotEmpty(object, Token::fromServer, map.fromServer);
  AddIfNotEmpty(object, Token::fromForm, map.fromForm);
  AddIfNotEmpty(object, Token::toServer, map.toServer);
  AddIfNotEmpty(object, Token::toForm, map.toForm);
  AddFlagIfGiven(object, Token::enabled, map.enabled);
  AddKeywordIfGiven(object, Token::updateCode, EnumCategory::UpdateCode, map.updateCode);
  AddKeywordIfGiven(object, Token::transferMode, EnumCategory::TransferMode, map.transferMode);
  AddKeywordIfGiven(object, Token::mapType, EnumCategory::DistributedMapType, map.mapType);
  // Both directions use the same set of keywords, so a new map type is a change to one category
  // only.
  AddKeywordIfGiven(object, Token::returnMapType, EnumCategory::DistributedMapType, map.returnMapType);
  AddFlagIfGiven(object, Token::defaultMap, map.defaultMap);
  AddKeywordIfGiven(object, Token::duplicateAction, EnumCategory::DuplicateAction, map.duplicateAction);
  AddFlagIfGiven(object, Token::patternMatch, map.patternMatch);
  AddFlagIfGiven(object, Token::requiredFields, map.requiredFields);
  AddSignedIfGiven(object, Token::retryTime, map.retryTime);
  // From here on the texts use AddIfGiven, while the server and form names use AddIfNotEmpty.
  // Swapping the helpers can change what an empty string produces.
  AddIfGiven(object, Token::mapping, map.mapping);
  AddIfGiven(object, Token::returnMapping, map.returnMapping);
  AddIfGiven(object, Token::matchQualification, map.matchQualification);
  AddIfGiven(object, Token::excludeFields, map.excludeFields);
  AddIfGiven(object, Token::returnExcludeFields, map.returnExcludeFields);
}

void WriteDSOPoolObject(Element object, const ObjectHead& head, const DistributedPoolParts& pool) {
  WriteObjectHead(object, Token::distributedPoolName, head);
  AddFlagIfGiven(object, Token::enabled, pool.enabled);
  AddSignedIfGiven(object, Token::threadCount, pool.threadCount);
  AddIfGiven(object, Token::connection, pool.connection);
  AddFlagIfGiven(object, Token::defaultPool, pool.defaultPool);
  AddFlagIfGiven(object, Token::polling, pool.polling);
  AddSignedIfGiven(object, Token::pollingInterval, pool.pollingInterval);
}

}  // namespace zqxml
