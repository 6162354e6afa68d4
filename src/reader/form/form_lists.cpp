/*
 * Reads the result list fields and the indexes of a form. The opening element of an entry starts a
 * draft, and the elements inside it fill that draft.
 */
#include "reader/form/form_lists.h"

#include "util/numbers.h"

namespace zqxml {

Role ZQXMLResultListFieldsHandler::StartElement(Token token) {
  switch (token) {
    case Token::resultListField: return OpenDraft();
    case Token::fieldID: return AsNumber(draft_->fieldId);
    case Token::fieldWidth: return AsNumber(draft_->columnWidth);
    case Token::fieldSeparator: return AsText(draft_->separator);
    default: return Role::Refused();
  }
}

Role ZQXMLIndexListHandler::StartElement(Token token) {
  switch (token) {
    // The word is kept outside the draft, so without this reset an index could inherit it from the
    // one before.
    case Token::formIndex: unique_ = Token::Nothing; return OpenDraft();
    case Token::indexName: return AsText(draft_->indexName);
    case Token::uniqueIndex: return AsWord(unique_);
    case Token::fieldIDList: return Role::Group();
    case Token::fieldID: return AsIndexField();
    default: return Role::Refused();
  }
}

Role ZQXMLIndexListHandler::AsIndexField() {
  return Role::Leaf([this](std::string_view text) {
    // Checked before the write: once the array is full, one more field fails instead of landing
    // past its end.
    if (draft_->numFields == ZQ_MAX_INDEX_FIELDS) context_.Fail(Message::TextNotAllowed);
    draft_->fieldIds[draft_->numFields++] = ParseUnsigned(text);
  });
}

void ZQXMLIndexListHandler::CompleteDraft() {
  draft_->unique = static_cast<uint8_t>(context_.ToEnum(EnumCategory::Boolean, unique_));
}

}  // namespace zqxml
