/*
 * Reads the archive and audit settings of a form. Most elements write straight into the result as
 * they are met. The word for "enabled", the archive time and the archive's two names wait in
 * members until the element ends, because only then can they be converted or put in their place.
 */
#include "reader/form/archive_audit.h"

#include "reader/common/qualification.h"
#include "reader/common/schedule.h"

namespace zqxml {

Role ZQXMLArchiveInfoHandler::StartElement(Token token) {
  switch (token) {
    case Token::enabled: return AsWord(enabled_);
    case Token::type: return AsNumber(result_.archiveType);
    case Token::formName: return AsText(formName_);
    case Token::fileName: return AsText(fileName_);
    case Token::archiveTime: return Child<ZQXMLEscalationTimeHandler>(time_);
    case Token::queryQualification: return Child<ZQXMLQualHandler>(result_.queryQualification);
    case Token::fromForm: return AsText(result_.fromForm);
    default: return Role::Refused();
  }
}

void ZQXMLArchiveInfoHandler::EndOwnElement() {
  result_.enabled = context_.ToEnum(EnumCategory::Boolean, enabled_);
  // The type is a set of bits and the form bit is tested first: with both bits set only the form
  // name is kept, and with neither both names are dropped.
  if ((result_.archiveType & ZQ_ARCHIVE_TO_FORM) != 0) {
    CopyBounded(result_.formName, formName_);
  } else if ((result_.archiveType & ZQ_ARCHIVE_TO_FILE) != 0) {
    result_.fileName = DuplicateText(fileName_);
  }
  result_.daysOfMonth = time_.pattern.daysOfMonth;
  result_.daysOfWeek = time_.pattern.daysOfWeek;
  result_.hoursOfDay = time_.pattern.hoursOfDay;
  result_.minute = time_.pattern.minute;
}

Role ZQXMLAuditInfoHandler::StartElement(Token token) {
  switch (token) {
    case Token::enabled: return AsWord(enabled_);
    case Token::style: return AsNumber(result_.style);
    case Token::formName: return AsText(result_.formName);
    case Token::auditMask: return AsNumber(result_.auditMask);
    case Token::queryQualification: return Child<ZQXMLQualHandler>(result_.queryQualification);
    default: return Role::Refused();
  }
}

void ZQXMLAuditInfoHandler::EndOwnElement() { result_.enabled = context_.ToEnum(EnumCategory::Boolean, enabled_); }

}  // namespace zqxml
