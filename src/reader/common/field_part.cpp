/*
 * Routes the elements of a field part reference to the struct that the caller opened. The two
 * pointers are the state: an Open method sets one, StartElement chooses by it, and the end of the
 * group clears it again.
 */
#include "reader/common/field_part.h"

#include "reader/leaves.h"

namespace zqxml {

Role FieldPartReader::OpenStatusHistory(ZQStatusHistoryValue& value) {
  statusHistory_ = &value;
  // Once this is null again, later status elements are refused instead of written to the old
  // struct.
  return Role::Group([this] { statusHistory_ = nullptr; });
}

Role FieldPartReader::OpenCurrencyPart(ZQCurrencyPartStruct& part) {
  currencyPart_ = &part;
  return Role::Group([this] {
    // The word is converted only when the part ends, and before the pointer to its struct is
    // cleared.
    currencyPart_->partType = context_.ToEnum(EnumCategory::CurrencyPart, partType_);
    currencyPart_ = nullptr;
  });
}

Role FieldPartReader::StartElement(Token token) {
  if (statusHistory_ != nullptr) return StartStatusHistoryElement(token);
  if (currencyPart_ != nullptr) return StartCurrencyPartElement(token);
  return Role::Refused();
}

Role FieldPartReader::StartStatusHistoryElement(Token token) {
  switch (token) {
    case Token::statusState: return AsNumber(statusHistory_->statusState);
    case Token::statusInfo: return AsKeyword(statusHistory_->statusInfo, EnumCategory::StatusInfo);
    default: return Role::Refused();
  }
}

Role FieldPartReader::StartCurrencyPartElement(Token token) {
  switch (token) {
    case Token::fieldID: return AsNumber(currencyPart_->fieldId);
    case Token::partType: return AsWord(partType_);
    case Token::currencyCode: return AsText(currencyPart_->currencyCode);
    default: return Role::Refused();
  }
}

}  // namespace zqxml
