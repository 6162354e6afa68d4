/*
 * Reads an OLE automation action through nested handlers: the action has a list of methods, a
 * method has a return value and a list of parameters, and a parameter has a value. In both lists
 * OpenItem starts an item, and the elements inside reach it through CurrentItem. Return values and
 * parameter values share one handler.
 */
#include "reader/workflow/ole.h"

#include "reader/common/value.h"
#include "reader/list_handler.h"

namespace zqxml {
namespace {

// A method's argument or result: a field or a constant, but not both.
class ZQXMLActionOLEValueHandler final : public Handler<ZQOLEValueStruct> {
 public:
  using Handler::Handler;

  Role StartElement(Token token) override {
    switch (token) {
      case Token::valueIdentifier: return AsText(result_.valueIdentifier);
      case Token::transID: return AsNumber(result_.transId);
      case Token::fieldID: return AsNumber(Become(ZQ_OLE_VALUE_FIELD_ID).fieldId);
      // Become is evaluated before Child, so a conflict with an earlier fieldID shows before the
      // constant is read.
      case Token::value: return Child<ZQXMLValueHandler>(Become(ZQ_OLE_VALUE_VALUE).value);
      default: return Role::Refused();
    }
  }

 private:
  // Accepts a kind if none is set or if the same one comes again. After a fieldID, a second
  // fieldID passes, but a value fails. The action list is stricter and refuses a repeated kind
  // too.
  ZQOLEValueStruct& Become(uint32_t kind) {
    Require(result_.kind == ZQ_OLE_VALUE_NONE || result_.kind == kind);
    result_.kind = kind;
    return result_;
  }
};

class ZQXMLActionOLEMethodPListHandler final : public ListHandler<ZQOLEMethodParmList> {
 public:
  using ListHandler::ListHandler;

  Role StartElement(Token token) override {
    switch (token) {
      case Token::methodParameter: return OpenItem();
      case Token::parameterName: return AsText(CurrentItem().parameterName);
      case Token::parameterType: return AsNumber(CurrentItem().parameterType);
      case Token::parameterValue: return Child<ZQXMLActionOLEValueHandler>(CurrentItem().parameterValue);
      default: return Role::Refused();
    }
  }
};

class ZQXMLActionOLEMethodListHandler final : public ListHandler<ZQOLEMethodList> {
 public:
  using ListHandler::ListHandler;

  Role StartElement(Token token) override {
    switch (token) {
      case Token::comMethod: return OpenItem();
      case Token::methodName: return AsText(CurrentItem().methodName);
      case Token::methodIdentifier: return AsText(CurrentItem().methodIdentifier);
      case Token::methodType: return AsNumber(CurrentItem().methodType);
      case Token::methodReturnValue: return Child<ZQXMLActionOLEValueHandler>(CurrentItem().returnValue);
      // A handler of its own for each method's list keeps the parameters with the method they
      // belong to.
      case Token::methodParameterList: return Child<ZQXMLActionOLEMethodPListHandler>(CurrentItem().parameters);
      default: return Role::Refused();
    }
  }
};

}  // namespace

Role ZQXMLActionOLEHandler::StartElement(Token token) {
  switch (token) {
    case Token::automationServerName: return AsText(result_.automationServerName);
    case Token::classID: return AsText(result_.classID);
    // A plain text here, although the same token opens an item in the action list: the handler in
    // charge decides what it means.
    case Token::action: return AsText(result_.action);
    case Token::visible: return AsFlag(result_.visible);
    case Token::comMethodList: return Child<ZQXMLActionOLEMethodListHandler>(result_.methods);
    default: return Role::Refused();
  }
}

}  // namespace zqxml
