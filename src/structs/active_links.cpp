/*
 * Names the heap data that the structures of active link actions hold, from OLE calls and macros
 * to open window actions and support files. An overload shows its owned members to a visitor, and
 * that one description serves the exports at the end, both for freeing and for copying. Where a
 * tag selects the member in use, the tag is read first and any zeroing is asked for last.
 */
#include "zqxml/active_links.h"

#include "structs/exports.h"
#include "zqxml/ole.h"

namespace zqxml {

// The value is visited only under ZQ_OLE_VALUE_VALUE, so for any other kind its bytes are never
// taken for a pointer. Zeroing kind before the test would make a free skip the value.
void VisitOwned(OwnershipVisitor& visitor, ZQOLEValueStruct& value) {
  visitor.Owns(value.valueIdentifier);
  if (value.kind == ZQ_OLE_VALUE_VALUE) visitor.Owns(value.value);
  visitor.ZeroWhenFreed(value.kind);
}

void VisitOwned(OwnershipVisitor& visitor, ZQOLEMethodParmStruct& parameter) {
  visitor.Owns(parameter.parameterName, parameter.parameterValue);
  visitor.ZeroWhenFreed(parameter.parameterType);
}

// Only methodType is zeroed on a free; other plain members keep what they held when the structure
// itself stays.
void VisitOwned(OwnershipVisitor& visitor, ZQOLEMethodStruct& method) {
  visitor.Owns(method.methodName, method.methodIdentifier, method.returnValue, method.parameters);
  visitor.ZeroWhenFreed(method.methodType);
}

void VisitOwned(OwnershipVisitor& visitor, ZQOLEStruct& automation) {
  visitor.Owns(automation.automationServerName, automation.classID, automation.action, automation.methods);
}

void VisitOwned(OwnershipVisitor& visitor, ZQMacroParm& parameter) { visitor.Owns(parameter.value); }

// The parameters sit in the macro as a bare count and array rather than as a list structure, so
// both are passed by hand.
void VisitOwned(OwnershipVisitor& visitor, ZQMacroStruct& macro) {
  visitor.Owns(macro.macroText);
  visitor.OwnsArray(macro.numParameters, macro.parameters);
}

void VisitOwned(OwnershipVisitor& visitor, ZQChangeFieldStruct& change) {
  visitor.Owns(change.menuNameReference, change.propertyList);
}

// Zeroing the whole structure has to follow the visit, because it also wipes the pointers that the
// visit needs.
void VisitOwned(OwnershipVisitor& visitor, ZQOpenWindowStruct& window) {
  visitor.Owns(window.inputFields, window.outputFields, window.targetLocation, window.qualification, window.message,
               window.reportString, window.sortList);
  visitor.ZeroWhenFreed(window);
}

// The tag decides which member holds data: for ZQ_LINK_ACTION_WAIT just continueButtonLabel is
// visited, then a free zeroes the whole action. Kinds without a case own nothing. A new kind with
// heap data needs a case here, and the default branch lets the code compile without one.
void VisitOwned(OwnershipVisitor& visitor, ZQActLinkActionStruct& action) {
  switch (action.action) {
    case ZQ_LINK_ACTION_MACRO:
      visitor.Owns(action.macro);
      break;
    case ZQ_LINK_ACTION_SET_FIELDS:
      visitor.Owns(action.setFields);
      break;
    case ZQ_LINK_ACTION_RUN_PROCESS:
      visitor.Owns(action.command);
      break;
    case ZQ_LINK_ACTION_MESSAGE:
      visitor.Owns(action.message);
      break;
    case ZQ_LINK_ACTION_CHANGE_FIELD:
      visitor.Owns(action.changeField);
      break;
    case ZQ_LINK_ACTION_DDE:
      visitor.Owns(action.dde);
      break;
    case ZQ_LINK_ACTION_PUSH_FIELDS:
      visitor.Owns(action.pushFields);
      break;
    case ZQ_LINK_ACTION_SQL:
      visitor.Owns(action.sql);
      break;
    case ZQ_LINK_ACTION_OLE_AUTOMATION:
      visitor.Owns(action.oleAutomation);
      break;
    case ZQ_LINK_ACTION_OPEN_WINDOW:
      visitor.Owns(action.openWindow);
      break;
    case ZQ_LINK_ACTION_CALL_GUIDE:
      visitor.Owns(action.callGuide);
      break;
    case ZQ_LINK_ACTION_GOTO_GUIDE:
      visitor.Owns(action.label);
      break;
    case ZQ_LINK_ACTION_WAIT:
      visitor.Owns(action.continueButtonLabel);
      break;
    case ZQ_LINK_ACTION_SERVICE:
      visitor.Owns(action.svcAction);
      break;
    default:
      break;
  }
  visitor.ZeroWhenFreed(action);
}

void VisitOwned(OwnershipVisitor& visitor, ZQSupportFileStruct& file) {
  visitor.OwnsArray(file.contentSize, file.content);
}

}  // namespace zqxml

// Free and copy exports do not come in pairs here: ZQOLEMethodStruct has only a free,
// ZQMacroStruct only a copy.
ZQXML_DEFINE_FREE(ZQOLEValueStruct)
ZQXML_DEFINE_FREE(ZQOLEMethodParmStruct)
ZQXML_DEFINE_FREE(ZQOLEMethodParmList)
ZQXML_DEFINE_FREE(ZQOLEMethodStruct)
ZQXML_DEFINE_FREE(ZQOLEMethodList)
ZQXML_DEFINE_FREE(ZQOLEStruct)
ZQXML_DEFINE_FREE(ZQActLinkActionStruct)
ZQXML_DEFINE_FREE(ZQActLinkActionList)
ZQXML_DEFINE_FREE(ZQMacroParm)
ZQXML_DEFINE_FREE(ZQMacroParmList)
ZQXML_DEFINE_FREE(ZQOpenWindowStruct)
ZQXML_DEFINE_FREE(ZQSupportFileStruct)
ZQXML_DEFINE_FREE(ZQSupportFileList)

ZQXML_DEFINE_COPY(ZQOLEValueStruct)
ZQXML_DEFINE_COPY(ZQOLEMethodParmList)
ZQXML_DEFINE_COPY(ZQOLEStruct)
ZQXML_DEFINE_COPY(ZQActLinkActionStruct)
ZQXML_DEFINE_COPY(ZQActLinkActionList)
ZQXML_DEFINE_COPY(ZQMacroStruct)
ZQXML_DEFINE_COPY(ZQOpenWindowStruct)
ZQXML_DEFINE_COPY(ZQSupportFileStruct)
ZQXML_DEFINE_COPY(ZQSupportFileList)
