/*
 * Reads distributed mappings and pools, each with one flat switch from element to field. Apart
 * from what the shared head handling takes on, every element is a leaf, so there are no child
 * handlers and no state between elements. Elements may come in any order, and a repeated one
 * overwrites the earlier value.
 */
#include "reader/objects/distributed.h"

#include "reader/common/object_head.h"

namespace zqxml {

Role ZQXMLDSOMappingHandler::StartObjectElement(Token token) {
  switch (token) {
    case Token::distributedMappingName: return AsObjectName();
    case Token::fromForm: return AsText(result_.fromForm);
    case Token::fromServer: return AsText(result_.fromServer);
    case Token::toForm: return AsText(result_.toForm);
    case Token::toServer: return AsText(result_.toServer);
    // Flags are converted as keywords of the Boolean category, not as numbers.
    case Token::enabled: return AsFlag(result_.enabled);
    case Token::updateCode: return AsKeyword(result_.updateCode, EnumCategory::UpdateCode);
    case Token::transferMode: return AsKeyword(result_.transferMode, EnumCategory::TransferMode);
    case Token::mapType: return AsKeyword(result_.mapType, EnumCategory::DistributedMapType);
    // Shares its category with "mapType", so both directions accept the same keywords.
    case Token::returnMapType: return AsKeyword(result_.returnMapType, EnumCategory::DistributedMapType);
    case Token::defaultMap: return AsFlag(result_.defaultMap);
    case Token::duplicateAction: return AsKeyword(result_.duplicateAction, EnumCategory::DuplicateAction);
    case Token::patternMatch: return AsFlag(result_.patternMatch);
    case Token::requiredFields: return AsFlag(result_.requiredFields);
    // A text without digits gives 0 here, as it does for the pool's numbers.
    case Token::retryTime: return AsNumber(result_.retryTime);
    // Mappings, the qualification and the excluded fields are stored as plain text; nothing here
    // looks into them.
    case Token::mapping: return AsText(result_.mapping);
    case Token::returnMapping: return AsText(result_.returnMapping);
    case Token::matchQualification: return AsText(result_.matchQualification);
    case Token::excludeFields: return AsText(result_.excludeFields);
    case Token::returnExcludeFields: return AsText(result_.returnExcludeFields);
    // The head elements come last, so a name listed above takes precedence over one that the head
    // would accept.
    default: return StartHeadElement(*this, token, result_.head);
  }
}

Role ZQXMLDSOPoolHandler::StartObjectElement(Token token) {
  switch (token) {
    case Token::distributedPoolName: return AsObjectName();
    // "enabled" occurs in mappings too, but each handler has its own switch and writes to its own
    // record.
    case Token::enabled: return AsFlag(result_.enabled);
    case Token::defaultPool: return AsFlag(result_.defaultPool);
    case Token::threadCount: return AsNumber(result_.threadCount);
    case Token::polling: return AsFlag(result_.polling);
    case Token::pollingInterval: return AsNumber(result_.pollingInterval);
    case Token::connection: return AsText(result_.connection);
    default: return StartHeadElement(*this, token, result_.head);
  }
}

}  // namespace zqxml
