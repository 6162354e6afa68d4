/*
 * Describes what filter actions own, from field assignments and messages to notifications with
 * their mail options. ZQFilterActionStruct is the entry point: its tag picks one member, whose own
 * overload then names the heap data below it. Most exports come from the macros; those written by
 * hand have untyped parameters or take a pointer to the caller's pointer.
 */
#include "zqxml/filters.h"

#include "structs/exports.h"
#include "zqxml/actions.h"

namespace zqxml {

void VisitOwned(OwnershipVisitor& visitor, ZQSetFieldsStruct& action) { visitor.Owns(action.setFieldList); }

void VisitOwned(OwnershipVisitor& visitor, ZQPushFieldStruct& field) { visitor.Owns(field.target, field.value); }

void VisitOwned(OwnershipVisitor& visitor, ZQPushFieldsStruct& action) { visitor.Owns(action.pushFieldList); }

void VisitOwned(OwnershipVisitor& visitor, ZQMessageStruct& message) { visitor.Owns(message.messageText); }

// serverName is not released but zeroed on a free, since it is no heap block of its own.
void VisitOwned(OwnershipVisitor& visitor, ZQSQLStruct& sql) {
  visitor.Owns(sql.sqlCommand);
  visitor.ZeroWhenFreed(sql.serverName);
}

// Unlike ZQServiceStruct below, this is zeroed as a whole on a free, after both field lists have
// been visited.
void VisitOwned(OwnershipVisitor& visitor, ZQCallGuideStruct& call) {
  visitor.Owns(call.inputFields, call.outputFields);
  visitor.ZeroWhenFreed(call);
}

void VisitOwned(OwnershipVisitor& visitor, ZQServiceStruct& call) { visitor.Owns(call.inputFields, call.outputFields); }

void VisitOwned(OwnershipVisitor& visitor, ZQNotifyMailOptions& mail) {
  visitor.Owns(mail.from, mail.replyTo, mail.cc, mail.bcc, mail.organization, mail.mailboxName, mail.headerTemplate,
               mail.footerTemplate, mail.contentTemplate);
}

void VisitOwned(OwnershipVisitor& visitor, ZQNotifyStruct& notify) {
  visitor.Owns(notify.user, notify.notifyText, notify.subject, notify.mailOptions, notify.fieldIds);
}

// Only the member that matches the tag is visited: ZQ_FILTER_ACTION_LOG_TO_FILE, for one, leads to
// logFileName alone. Zeroing at the end also clears the tag, so an action that stays after a free
// no longer has its old kind.
void VisitOwned(OwnershipVisitor& visitor, ZQFilterActionStruct& action) {
  switch (action.action) {
    case ZQ_FILTER_ACTION_NOTIFY:
      visitor.Owns(action.notify);
      break;
    case ZQ_FILTER_ACTION_MESSAGE:
      visitor.Owns(action.message);
      break;
    case ZQ_FILTER_ACTION_LOG_TO_FILE:
      visitor.Owns(action.logFileName);
      break;
    case ZQ_FILTER_ACTION_SET_FIELDS:
      visitor.Owns(action.setFields);
      break;
    case ZQ_FILTER_ACTION_RUN_PROCESS:
      visitor.Owns(action.command);
      break;
    case ZQ_FILTER_ACTION_PUSH_FIELDS:
      visitor.Owns(action.pushFields);
      break;
    case ZQ_FILTER_ACTION_SQL:
      visitor.Owns(action.sql);
      break;
    case ZQ_FILTER_ACTION_CALL_GUIDE:
      visitor.Owns(action.callGuide);
      break;
    case ZQ_FILTER_ACTION_GOTO_GUIDE:
      visitor.Owns(action.label);
      break;
    case ZQ_FILTER_ACTION_SERVICE:
      visitor.Owns(action.svcAction);
      break;
    default:
      break;
  }
  visitor.ZeroWhenFreed(action);
}

}  // namespace zqxml

ZQXML_DEFINE_FREE(ZQPushFieldList)
ZQXML_DEFINE_FREE(ZQFilterActionStruct)
ZQXML_DEFINE_FREE(ZQFilterActionList)

ZQXML_DEFINE_COPY(ZQPushFieldStruct)
ZQXML_DEFINE_COPY(ZQPushFieldList)
ZQXML_DEFINE_COPY(ZQMessageStruct)
ZQXML_DEFINE_COPY(ZQSQLStruct)
ZQXML_DEFINE_COPY(ZQFilterActionStruct)
ZQXML_DEFINE_COPY(ZQFilterActionList)
ZQXML_DEFINE_COPY(ZQNotifyStruct)

void FreeZQSQLStruct(void* sql, uint8_t freeItself) {
  // The parameter is untyped and the cast checks nothing: the caller must pass a ZQSQLStruct or
  // null.
  zqxml::FreeStructure(static_cast<ZQSQLStruct*>(sql), freeItself);
}

void FreeZQCallGuideStruct(void* call, uint8_t freeItself) {
  zqxml::FreeStructure(static_cast<ZQCallGuideStruct*>(call), freeItself);
}

// A null source zeroes the destination and returns 0; a null destination makes the call do
// nothing.
int32_t CopyZQCallGuideStruct(void* destination, const void* source) {
  return zqxml::CopyStructure(static_cast<ZQCallGuideStruct*>(destination),
                              static_cast<const ZQCallGuideStruct*>(source));
}

// Takes the address of the caller's pointer so that it can be reset. Either level may be null, as
// FreeStructure ignores a null structure.
void FreeZQNotifyMailOptions(ZQNotifyMailOptions** options, uint8_t freeItself) {
  if (!options) return;
  zqxml::FreeStructure(*options, freeItself);
  // Only when the block itself was freed does the pointer become null. Otherwise it still leads to
  // the emptied structure, which the caller keeps.
  if (freeItself) *options = nullptr;
}
