/*
 * Writes what kind of form this is, as a compoundForm element with one child named after the kind.
 * AddCompoundForm screens out null and the none type, WriteFormType picks the child by formType,
 * and for join, view and vendor forms a small writer fills it from the matching member of the
 * struct.
 */
#include "writer/form/compound_form.h"

#include "util/exception.h"
#include "writer/common/qualification.h"

namespace zqxml {
namespace {

void WriteJoinFormInfo(Element parent, const ZQJoinForm& join) {
  parent.AddText(Token::primaryFormName, join.memberA);
  parent.AddText(Token::secondaryFormName, join.memberB);
  parent.AddKeyword(Token::joinOption, EnumCategory::JoinOption, join.joinOption, Token::inner);
  AddQualificationIfAny(parent, Token::joinQualifier, kInFormPart, &join.joinQualifier);
}

void WriteViewFormInfo(Element parent, const ZQViewForm& view) {
  parent.AddText(Token::tableName, view.tableName);
  parent.AddText(Token::keyFieldName, view.keyFieldName);
}

void WriteVendorFormInfo(Element parent, const ZQVendorForm& vendor) {
  parent.AddText(Token::vendorName, vendor.vendorName);
  parent.AddText(Token::tableName, vendor.tableName);
}

void WriteFormType(Element parent, const ZQCompoundFormInfo& compound) {
  switch (compound.formType) {
    // Regular and dialog forms have no details here, so the empty element itself carries the kind.
    case ZQ_FORM_TYPE_REGULAR:
      parent.Add(Token::regularForm);
      break;
    case ZQ_FORM_TYPE_JOIN:
      WriteJoinFormInfo(parent.Add(Token::joinForm), compound.join);
      break;
    case ZQ_FORM_TYPE_VIEW:
      WriteViewFormInfo(parent.Add(Token::viewForm), compound.view);
      break;
    case ZQ_FORM_TYPE_DIALOG:
      parent.Add(Token::dialogForm);
      break;
    case ZQ_FORM_TYPE_VENDOR:
      WriteVendorFormInfo(parent.Add(Token::vendorForm), compound.vendor);
      break;
    default:
      // By now AddCompoundForm has already added compoundForm, so the exception leaves that
      // element behind, empty.
      throw ZQXMLException(Message::BadKeyword);
  }
}

}  // namespace

void AddCompoundForm(Element form, const ZQCompoundFormInfo* compound) {
  if (compound == nullptr || compound->formType == ZQ_FORM_TYPE_NONE) return;
  WriteFormType(form.Add(Token::compoundForm), *compound);
}

}  // namespace zqxml
