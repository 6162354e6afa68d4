/*
 * Turns a form's archive and audit settings into the archive and audit elements under the form's
 * element. Each public function first decides whether the settings say anything and adds its
 * element only then, so the private writers can take a reference and need no null check.
 */
#include "writer/form/archive_audit.h"

#include "writer/common/optional_parts.h"
#include "writer/common/qualification.h"
#include "writer/common/schedule.h"

namespace zqxml {
namespace {

void WriteArchiveInfo(Element parent, const ZQArchiveInfo& archive) {
  parent.AddFlag(Token::enabled, archive.enabled != 0);
  parent.AddSigned(Token::type, archive.archiveType);
  // The form bit is tested first: a type with both bits set names only the form, though the number
  // in type still shows both.
  if ((archive.archiveType & ZQ_ARCHIVE_TO_FORM) != 0) {
    parent.AddText(Token::formName, archive.formName);
  } else if ((archive.archiveType & ZQ_ARCHIVE_TO_FILE) != 0) {
    parent.AddText(Token::fileName, archive.fileName);
  }
  WriteTimePattern(parent.Add(Token::archiveTime).Add(Token::time),
                   {archive.daysOfMonth, archive.daysOfWeek, archive.hoursOfDay, archive.minute});
  AddQualificationIfAny(parent, Token::queryQualification, kInFormPart, &archive.queryQualification);
  AddIfNotEmpty(parent, Token::fromForm, archive.fromForm);
}

void WriteAuditInfo(Element parent, const ZQAuditInfo& audit, uint32_t docVersion) {
  constexpr uint32_t kFirstVersionWithMask = 11;
  parent.AddFlag(Token::enabled, audit.enabled != 0);
  parent.AddSigned(Token::style, audit.style);
  if (docVersion >= kFirstVersionWithMask) parent.AddSigned(Token::auditMask, audit.auditMask);
  parent.AddText(Token::formName, audit.formName);
  AddQualificationIfAny(parent, Token::queryQualification, kInFormPart, &audit.queryQualification);
}

}  // namespace

void AddArchive(Element form, const ZQArchiveInfo* archive) {
  if (archive == nullptr || (archive->archiveType == ZQ_ARCHIVE_NONE && TextOf(archive->fromForm).empty())) return;
  WriteArchiveInfo(form.Add(Token::archive), *archive);
}

void AddAudit(Element form, const ZQAuditInfo* audit, uint32_t docVersion) {
  // The enabled flag has no say here: style 0 without a form name gives no element even when
  // enabled is set.
  if (audit == nullptr || (audit->style == 0 && TextOf(audit->formName).empty())) return;
  WriteAuditInfo(form.Add(Token::audit), *audit, docVersion);
}

}  // namespace zqxml
