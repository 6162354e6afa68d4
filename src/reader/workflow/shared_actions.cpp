/*
 * Reads the actions that active links share with filters and escalations. Each handler maps
 * elements to members of one action's data and refuses the rest, and field assignments go to child
 * handlers. The handler for pushed fields also keeps state: fields wait in fields_ until their
 * list takes them, and fieldIsOpen_ tells whether an element is inside a field.
 */
#include "reader/workflow/shared_actions.h"

#include "reader/common/assignment.h"
#include "reader/common/assignment_sources.h"
#include "util/numbers.h"

namespace zqxml {
namespace {

// Stores a number without its sign: -5 is 4294967291 as unsigned, and 0 minus that wraps to 5. The
// least number, -2147483648, wraps to itself and stays negative. The target is written when the
// text arrives, so it must still exist then.
Role AsMagnitude(int32_t& target) {
  return Role::Leaf([&target](std::string_view text) {
    const int32_t number = ParseSigned(text);
    // Unsigned, because the least number has no signed opposite.
    target = number < 0 ? static_cast<int32_t>(0U - static_cast<uint32_t>(number)) : number;
  });
}

}  // namespace

// Callers pass their own category, because the keywords for the type differ between active links
// and filters while the elements are the same.
Role StartMessageElement(Token token, ZQMessageStruct& message, EnumCategory messageTypes) {
  switch (token) {
    case Token::messageType: return AsKeyword(message.messageType, messageTypes);
    case Token::messageNumber: return AsNumber(message.messageNum);
    case Token::messageText: return AsText(message.messageText);
    default: return Role::Refused();
  }
}

Role ZQXMLActionSetFieldListHandler::StartElement(Token token) {
  switch (token) {
    case Token::setFieldList: return Child<ZQXMLFieldAssignListHandler>(result_.setFieldList);
    case Token::sampleServer: return AsText(result_.sampleServer);
    case Token::sampleForm: return AsText(result_.sampleForm);
    default: return Role::Refused();
  }
}

Role ZQXMLActionPushFieldListHandler::StartElement(Token token) {
  switch (token) {
    // Takes over the fields collected in fields_. EndOwnElement fails if any are left, such as a
    // field after the end of the list.
    case Token::pushFieldList: return fields_.AsItemsOf(result_.pushFieldList);
    case Token::pushField: return OpenField();
    case Token::targetField: return Child<ZQXMLAssignFieldHandler>(CurrentField().target);
    case Token::targetFieldValue: return Child<ZQXMLFieldAssignValueHandler>(CurrentField().value);
    case Token::sampleServer: return AsText(result_.sampleServer);
    case Token::sampleForm: return AsText(result_.sampleForm);
    default: return Role::Refused();
  }
}

Role ZQXMLActionPushFieldListHandler::OpenField() {
  fields_.Append();
  // A closed field is still the last one in fields_. Without the flag, a targetField between two
  // pushField elements would change the field before it instead of failing.
  fieldIsOpen_ = true;
  return Role::Group([this] { fieldIsOpen_ = false; });
}

// A list that ends inside the field has taken it away.
ZQPushFieldStruct& ZQXMLActionPushFieldListHandler::CurrentField() {
  // Both tests are needed: the flag refuses elements outside a field, and the check for emptiness
  // keeps Last() from being called with no field there.
  Require(fieldIsOpen_ && !fields_.IsEmpty());
  return fields_.Last();
}

Role ZQXMLActionServiceHandler::StartElement(Token token) {
  switch (token) {
    case Token::svcServer: return AsText(result_.svcServer);
    case Token::svcSchema: return AsText(result_.svcSchema);
    case Token::svcRqstIdMap: return AsMagnitude(result_.svcRqstIdMap);
    case Token::inputFieldList: return Child<ZQXMLFieldAssignListHandler>(result_.inputFields);
    case Token::outputFieldList: return Child<ZQXMLFieldAssignListHandler>(result_.outputFields);
    case Token::svcSampleServer: return AsText(result_.svcSampleServer);
    case Token::svcSampleSchema: return AsText(result_.svcSampleSchema);
    default: return Role::Refused();
  }
}

Role ZQXMLActionSQLHandler::StartElement(Token token) {
  switch (token) {
    case Token::serverName: return AsText(result_.serverName);
    case Token::sqlCommand: return AsText(result_.sqlCommand);
    default: return Role::Refused();
  }
}

Role ZQXMLActionCallGuideHandler::StartElement(Token token) {
  switch (token) {
    case Token::serverName: return AsText(result_.serverName);
    case Token::guideName: return AsText(result_.guideName);
    case Token::guideMode: return AsNumber(result_.guideMode);
    case Token::loopTableFieldID: return AsNumber(result_.loopTableFieldId);
    case Token::sampleServer: return AsText(result_.sampleServer);
    case Token::sampleGuide: return AsText(result_.sampleGuide);
    default: return Role::Refused();
  }
}

Role ZQXMLActionExitGuideHandler::StartElement(Token token) {
  // The flag is the whole result, which lets active links use this handler for closing windows
  // too.
  return token == Token::closeAll ? AsFlag(result_) : Role::Refused();
}

Role ZQXMLActionGotoGuideHandler::StartElement(Token token) {
  return token == Token::label ? AsText(result_) : Role::Refused();
}

Role ZQXMLActionGotoHandler::StartElement(Token token) {
  switch (token) {
    // Only a wrapper: the elements inside it come to this same handler and name the destination.
    case Token::executionOrder: return Role::Group();
    case Token::fieldIDReference: return AsDestination(ZQ_GOTO_FIELD_ID);
    case Token::absoluteOrder: return AsDestination(ZQ_GOTO_ABSOLUTE_ORDER);
    case Token::offsetForward: return AsDestination(ZQ_GOTO_OFFSET_FORWARD);
    case Token::offsetBackward: return AsDestination(ZQ_GOTO_OFFSET_BACKWARD);
    default: return Role::Refused();
  }
}

// The tag is set when the element starts, the value when its number is read. Each destination
// replaces both: offsetForward 3 followed by absoluteOrder 10 leaves ZQ_GOTO_ABSOLUTE_ORDER with
// 10.
Role ZQXMLActionGotoHandler::AsDestination(uint32_t tag) {
  result_.tag = tag;
  return AsNumber(result_.value);
}

}  // namespace zqxml
