/*
 * Writes an escalation: head, time, forms and rule, with the actions left to
 * WriteEscalationActionList.
 */
#include "writer/workflow/escalation.h"

#include "writer/common/schedule.h"
#include "writer/workflow/filter_action_list.h"

namespace zqxml {
namespace {

void WriteEscalationTime(Element parent, const ZQEscalationTimeStruct& time) {
  // A time is either an interval, written as one number, or a pattern with its own time element.
  // Any other type adds nothing.
  if (time.type == ZQ_ESCALATION_TIME_INTERVAL) {
    parent.AddSigned(Token::interval, time.interval);
  } else if (time.type == ZQ_ESCALATION_TIME_PATTERN) {
    WriteTimePattern(parent.Add(Token::time), time.pattern);
  }
}

}  // namespace

void WriteEscalationObject(Element object, const ObjectHead& head, const EscalationParts& escalation) {
  WriteObjectHead(object, Token::escalationName, head);
  AddIfGiven(object, Token::escalationTime, escalation.time, WriteEscalationTime);
  AddForms(object, escalation.forms);
  AddRule(object, escalation.rule, WriteEscalationActionList);
}

}  // namespace zqxml
