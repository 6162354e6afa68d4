// The elements that several kinds of object share. A grammar falls back on them in its default case.
#pragma once

#include "reader/common/change_history.h"
#include "reader/common/lists.h"
#include "reader/handler.h"
#include "reader/records.h"

namespace zqxml {

// The head is an ObjectHead, a field or a view.
template <class Head>
Role StartHeadElement(ZQXMLBaseHandler& handler, Token token, Head& head) {
  switch (token) {
    case Token::owner: return AsText(head.owner);
    case Token::lastModifiedBy: return AsText(head.lastModifiedBy);
    case Token::modifiedDate: return AsTimestamp(head.modifiedDate);
    case Token::helpText: return AsText(head.helpText);
    case Token::changeHistory: return handler.Child<ZQXMLChangeHistHandler>(head.changeHistory);
    case Token::objectProperties: return handler.Child<ZQXMLPropListHandler>(head.objectProperties);
    default: return Role::Refused();
  }
}

// For forms and containers.
Role StartAccessOrHeadElement(ZQXMLBaseHandler& handler, Token token, AccessLists& access, ObjectHead& head);

}  // namespace zqxml
