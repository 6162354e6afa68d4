/*
 * Reads property, permission, id and sort lists. Most build a draft item that the child elements
 * fill; the id list appends directly. Permission and sort items hold their keyword as a token
 * until CompleteDraft turns it into a number.
 */
#include "reader/common/lists.h"

#include "reader/common/value.h"

namespace zqxml {

Role ZQXMLPropListHandler::StartElement(Token token) {
  switch (token) {
    case Token::property: draft_->tag = 0; return ContinueDraft();
    case Token::tag: return AsNumber(draft_->tag);
    case Token::value: return Child<ZQXMLValueHandler>(draft_->value);
    default: return Role::Refused();
  }
}

Role ZQXMLPermListHandler::StartElement(Token token) {
  switch (token) {
    case Token::viewPermission:
    // Both kinds of permission share rights_, so it is reset for each item; otherwise one without
    // rights would repeat those of the item before.
    case Token::modifyPermission: rights_ = Token::Nothing; return OpenDraft();
    case Token::groupID: return AsNumber(draft_->groupId);
    case Token::viewRights:
    case Token::modifyRights: return AsWord(rights_);
    default: return Role::Refused();
  }
}

// This set takes the words of view rights too.
void ZQXMLPermListHandler::CompleteDraft() { draft_->rights = context_.ToEnum(EnumCategory::ModifyRights, rights_); }

Role ZQXMLInternalIDListHandler::StartElement(Token token) {
  switch (token) {
    case Token::groupID:
    // The item is appended when the tag opens, and its number is read into it afterwards.
    case Token::fieldID: return AsNumber(AppendItem(result_));
    default: return Role::Refused();
  }
}

Role ZQXMLSortListHandler::StartElement(Token token) {
  switch (token) {
    case Token::sort: sortOrder_ = Token::Nothing; return OpenDraft();
    case Token::fieldID: return AsNumber(draft_->fieldId);
    case Token::sortOrder: return AsWord(sortOrder_);
    default: return Role::Refused();
  }
}

// Without a sortOrder element the lookup is given Token::Nothing.
void ZQXMLSortListHandler::CompleteDraft() { draft_->sortOrder = context_.ToEnum(EnumCategory::SortOrder, sortOrder_); }

}  // namespace zqxml
