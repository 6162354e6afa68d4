/*
 * Reads which type a form has and the details that go with it. The type's element records the type
 * and groups the details; texts and the join option collect in members, and the end of the whole
 * element copies those that the type uses. Details of another type are read and dropped.
 */
#include "reader/form/compound_form.h"

#include "reader/common/qualification.h"

namespace zqxml {

Role ZQXMLCompoundFormHandler::StartElement(Token token) {
  switch (token) {
    case Token::regularForm: return OpenType(ZQ_FORM_TYPE_REGULAR);
    case Token::joinForm: return OpenType(ZQ_FORM_TYPE_JOIN);
    case Token::viewForm: return OpenType(ZQ_FORM_TYPE_VIEW);
    case Token::dialogForm: return OpenType(ZQ_FORM_TYPE_DIALOG);
    case Token::vendorForm: return OpenType(ZQ_FORM_TYPE_VENDOR);
    case Token::primaryFormName: return AsText(primaryFormName_);
    case Token::secondaryFormName: return AsText(secondaryFormName_);
    // Goes straight into the storage that the types share, so it needs an open join element;
    // elsewhere it could overwrite another type's details.
    case Token::joinQualifier: Require(inJoinForm_); return Child<ZQXMLQualHandler>(result_.join.joinQualifier);
    case Token::joinOption: return AsWord(joinOption_);
    case Token::tableName: return AsText(tableName_);
    case Token::keyFieldName: return AsText(keyFieldName_);
    case Token::vendorName: return AsText(vendorName_);
    default: return Role::Refused();
  }
}

Role ZQXMLCompoundFormHandler::OpenType(uint32_t formType) {
  // One type per form: a second type element fails, even if it repeats the first.
  Require(result_.formType == ZQ_FORM_TYPE_NONE);
  result_.formType = formType;
  inJoinForm_ = formType == ZQ_FORM_TYPE_JOIN;
  return Role::Group([this] { inJoinForm_ = false; });
}

void ZQXMLCompoundFormHandler::EndOwnElement() {
  // Regular and dialog forms pass this check and have nothing to copy.
  Require(result_.formType != ZQ_FORM_TYPE_NONE);
  if (result_.formType == ZQ_FORM_TYPE_JOIN) {
    CopyBounded(result_.join.memberA, primaryFormName_);
    CopyBounded(result_.join.memberB, secondaryFormName_);
    result_.join.joinOption = context_.ToEnum(EnumCategory::JoinOption, joinOption_);
  } else if (result_.formType == ZQ_FORM_TYPE_VIEW) {
    CopyBounded(result_.view.tableName, tableName_);
    CopyBounded(result_.view.keyFieldName, keyFieldName_);
  } else if (result_.formType == ZQ_FORM_TYPE_VENDOR) {
    CopyBounded(result_.vendor.vendorName, vendorName_);
    CopyBounded(result_.vendor.tableName, tableName_);
  }
}

}  // namespace zqxml
