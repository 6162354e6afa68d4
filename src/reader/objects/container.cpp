/*
 * Reads a container into its record: simple values go straight to their fields, while owners and
 * references go to child handlers. Owners are read as drafts, with the type held back as a keyword
 * until the owner ends.
 */
#include "reader/objects/container.h"

#include "reader/common/object_head.h"
#include "reader/objects/references.h"

namespace zqxml {
namespace {

class ZQXMLContainerOwnerListHandler final : public DraftListHandler<ZQContainerOwnerList> {
 public:
  using DraftListHandler::DraftListHandler;

  Role StartElement(Token token) override {
    switch (token) {
      // OpenDraft() clears only the draft. Without this reset, an owner that lacks a type would
      // take over the previous owner's.
      case Token::ownerObject: ownerType_ = Token::Nothing; return OpenDraft();
      case Token::ownerType: return AsWord(ownerType_);
      case Token::ownerName: return AsText(draft_->ownerName);
      default: return Role::Refused();
    }
  }

 private:
  // An owner without a type reaches the conversion as Token::Nothing.
  void CompleteDraft() override { draft_->ownerType = context_.ToEnum(EnumCategory::OwnerType, ownerType_); }

  Token ownerType_ = Token::Nothing;
};

}  // namespace

Role ZQXMLContainerHandler::StartObjectElement(Token token) {
  switch (token) {
    case Token::containerName: return AsObjectName();
    case Token::containerType: return AsKeyword(result_.containerType, EnumCategory::ContainerType);
    case Token::label: return AsText(result_.label);
    case Token::description: return AsText(result_.description);
    // Both owner lists have the same grammar and differ only in where the result goes.
    case Token::ownerObjectList: return Child<ZQXMLContainerOwnerListHandler>(result_.ownerObjectList);
    case Token::addOwnerObjectList: return Child<ZQXMLContainerOwnerListHandler>(result_.addOwnerObjectList);
    case Token::referenceList: return Child<ZQXMLContainerRefListHandler>(result_.referenceList);
    default: return StartAccessOrHeadElement(*this, token, result_.access, result_.head);
  }
}

}  // namespace zqxml
