/*
 * Writes an OLE automation action: the server, the class and a list of methods, each with a return
 * value and parameters. The functions follow the nesting of the data, from WriteOleAutomation
 * through WriteMethod to WriteParameter. Return values and parameter values share
 * WriteValueIdentifier and so have the same form.
 */
#include "writer/workflow/ole.h"

#include "structs/items.h"
#include "writer/common/value.h"

namespace zqxml {
namespace {

void WriteValueIdentifier(Element parent, const ZQOLEValueStruct& value) {
  parent.AddText(Token::valueIdentifier, value.valueIdentifier);
  parent.AddSigned(Token::transID, value.transId);
  // The kind decides which member is read: a field ID gives a number, a value gives a full value
  // element. For other kinds only the identifier and transID are written.
  if (value.kind == ZQ_OLE_VALUE_FIELD_ID) {
    parent.AddSigned(Token::fieldID, value.fieldId);
  } else if (value.kind == ZQ_OLE_VALUE_VALUE) {
    WriteValueElement(parent.Add(Token::value), value.value);
  }
}

void WriteParameter(Element parent, const ZQOLEMethodParmStruct& parameter) {
  parent.AddText(Token::parameterName, parameter.parameterName);
  parent.AddSigned(Token::parameterType, parameter.parameterType);
  WriteValueIdentifier(parent.Add(Token::parameterValue), parameter.parameterValue);
}

void WriteMethod(Element parent, const ZQOLEMethodStruct& method) {
  parent.AddText(Token::methodName, method.methodName);
  parent.AddText(Token::methodIdentifier, method.methodIdentifier);
  parent.AddSigned(Token::methodType, method.methodType);
  WriteValueIdentifier(parent.Add(Token::methodReturnValue), method.returnValue);
  // The list element is written even for a method without parameters, and the same holds for the
  // list of methods below.
  const Element parameters = parent.Add(Token::methodParameterList);
  for (const ZQOLEMethodParmStruct& parameter : Items(method.parameters)) {
    WriteParameter(parameters.Add(Token::methodParameter), parameter);
  }
}

}  // namespace

void WriteOleAutomation(Element parent, const ZQOLEStruct& automation) {
  parent.AddText(Token::automationServerName, automation.automationServerName);
  parent.AddText(Token::classID, automation.classID);
  parent.AddText(Token::action, automation.action);
  parent.AddFlag(Token::visible, automation.visible != 0);
  const Element methods = parent.Add(Token::comMethodList);
  for (const ZQOLEMethodStruct& method : Items(automation.methods)) WriteMethod(methods.Add(Token::comMethod), method);
}

}  // namespace zqxml
