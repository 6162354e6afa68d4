/*
 * Writes three settings of a form, each into an element of its own: its type, its archiving and
 * its auditing. The public functions follow one pattern: return early when the part is null or
 * says nothing, otherwise add the element and let a private writer fill it. They share no state,
 * and only the audit part depends on the document version.
 */
#include "writer/form/form_settings.h"

#include "util/exception.h"
#include "writer/common/masks.h"
#include "writer/common/optional_parts.h"
#include "writer/common/qualification.h"

namespace zqxml {
namespace {

void WriteJoinFormInfo(Element parent, const ZQJoinForm& join) {
  parent.AddText(Token::primaryFormName, join.memberA);
  parent.AddText(Token::secondaryFormName, join.memberB);
  parent.AddKeyword(Token::joinOption, EnumCategory::JoinOption, join.joinOption, Token::inner);
  AddQualificationIfAny(parent, Token::joinQualifier, &join.joinQualifier);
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
  // Each known type becomes one child, and the join, view and vendor details are read only under
  // their own case, from the member that goes with the type.
  switch (compound.formType) {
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
      // A none type would end up here too, were it not for the check in AddCompoundForm.
      throw ZQXMLException(Message::BadKeyword);
  }
}

void WriteArchiveInfo(Element parent, const ZQArchiveInfo& archive) {
  parent.AddFlag(Token::enabled, archive.enabled != 0);
  parent.AddSigned(Token::type, archive.archiveType);
  if ((archive.archiveType & ZQ_ARCHIVE_TO_FORM) != 0) {
    parent.AddText(Token::formName, archive.formName);
  } else if ((archive.archiveType & ZQ_ARCHIVE_TO_FILE) != 0) {
    parent.AddText(Token::fileName, archive.fileName);
  }
  // The four values are matched by position, so swapping two of them would put days or hours in
  // the wrong slot.
  WriteTimePattern(parent.Add(Token::archiveTime).Add(Token::time),
                   {archive.daysOfMonth, archive.daysOfWeek, archive.hoursOfDay, archive.minute});
  AddQualificationIfAny(parent, Token::queryQualification, &archive.queryQualification);
  AddIfNotEmpty(parent, Token::fromForm, archive.fromForm);
}

void WriteAuditInfo(Element parent, const ZQAuditInfo& audit, uint32_t docVersion) {
  constexpr uint32_t kFirstVersionWithMask = 11;
  parent.AddFlag(Token::enabled, audit.enabled != 0);
  parent.AddSigned(Token::style, audit.style);
  // A document of version 10 gets no auditMask, one of version 11 does.
  if (docVersion >= kFirstVersionWithMask) parent.AddSigned(Token::auditMask, audit.auditMask);
  parent.AddText(Token::formName, audit.formName);
  AddQualificationIfAny(parent, Token::queryQualification, &audit.queryQualification);
}

}  // namespace

void AddCompoundForm(Element form, const ZQCompoundFormInfo* compound) {
  if (compound == nullptr || compound->formType == ZQ_FORM_TYPE_NONE) return;
  WriteFormType(form.Add(Token::compoundForm), *compound);
}

void AddArchive(Element form, const ZQArchiveInfo* archive) {
  // A fromForm alone is enough to keep the element, even with no archive type. The null test has
  // to stay first because the rest reads through the pointer.
  if (archive == nullptr || (archive->archiveType == ZQ_ARCHIVE_NONE && TextOf(archive->fromForm).empty())) return;
  WriteArchiveInfo(form.Add(Token::archive), *archive);
}

void AddAudit(Element form, const ZQAuditInfo* audit, uint32_t docVersion) {
  if (audit == nullptr || (audit->style == 0 && TextOf(audit->formName).empty())) return;
  WriteAuditInfo(form.Add(Token::audit), *audit, docVersion);
}

}  // namespace zqxml
