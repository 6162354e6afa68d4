/*
 * Reads assignments from XML elements into the API's structures. The list handler appends an item
 * for each field element, the item's handler reads the field's number and passes the value on, and
 * the value handler picks the one source by its token. Become guards that choice, so each way to a
 * source has to go through it.
 */
#include "reader/common/assignment.h"

#include "reader/common/assignment_sources.h"
#include "reader/common/value.h"

namespace zqxml {
namespace {

class ZQXMLFieldAssignHandler final : public Handler<ZQFieldAssignStruct> {
 public:
  using Handler::Handler;

  Role StartElement(Token token) override {
    switch (token) {
      case Token::fieldID: return AsNumber(result_.fieldId);
      case Token::fieldValue: return Child<ZQXMLFieldAssignValueHandler>(result_.assignment);
      default: return Role::Refused();
    }
  }
};

}  // namespace

Role ZQXMLFieldAssignListHandler::StartElement(Token token) {
  switch (token) {
    case Token::setField:
    case Token::inputField:
    case Token::outputField: return Child<ZQXMLFieldAssignHandler>(AppendItem(result_));
    default: return Role::Refused();
  }
}

Role ZQXMLFieldAssignValueHandler::StartElement(Token token) {
  switch (token) {
    case Token::value: return Child<ZQXMLValueHandler>(Become(ZQ_ASSIGN_VALUE).value);
    case Token::field: return Child<ZQXMLAssignFieldHandler>(BlockOf(Become(ZQ_ASSIGN_FIELD).field));
    case Token::process: return OpenProcess();
    case Token::command: return AsCommand();
    case Token::arithmetic: return Child<ZQXMLAssignArithHandler>(BlockOf(Become(ZQ_ASSIGN_ARITHMETIC).arithmetic));
    case Token::function: return Child<ZQXMLAssignFunctionHandler>(BlockOf(Become(ZQ_ASSIGN_FUNCTION).function));
    case Token::dde: return Child<ZQXMLActionDDEHandler>(BlockOf(Become(ZQ_ASSIGN_DDE).dde));
    case Token::sql: return Child<ZQXMLAssignSQLHandler>(BlockOf(Become(ZQ_ASSIGN_SQL).sql));
    case Token::filterAPI: return Child<ZQXMLAssignFilterAPIHandler>(BlockOf(Become(ZQ_ASSIGN_FILTER_API).filterAPI));
    default: return Role::Refused();
  }
}

// The condition holds only while no source is set and no process is open, so a second source is
// refused, and so is anything but a command inside a process.
ZQAssignStruct& ZQXMLFieldAssignValueHandler::Become(ZQAssignType type) {
  Require(result_.assignType == ZQ_ASSIGN_NONE && !isProcess_);
  result_.assignType = type;
  return result_;
}

Role ZQXMLFieldAssignValueHandler::OpenProcess() {
  // Leaves the type as it is; the call is for the check alone.
  Become(ZQ_ASSIGN_NONE);
  isProcess_ = true;
  return Role::Group();
}

// A command needs no "process" around it.
Role ZQXMLFieldAssignValueHandler::AsCommand() {
  // Inside an open process Become would refuse, so it is called only where the command stands
  // alone.
  if (!isProcess_) OpenProcess();
  result_.assignType = ZQ_ASSIGN_PROCESS;
  return AsText(result_.command);
}

}  // namespace zqxml
