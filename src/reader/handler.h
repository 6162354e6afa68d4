// A handler reads one element into the structure that its parent gives it. Its grammar is one switch, which tells the
// role of each element inside:
//
//   Role ZQXMLDInstanceHandler::StartElement(Token token) {
//     switch (token) {
//       case Token::viewID: return AsNumber(result_.viewId);
//       case Token::displayProperties: return Child<ZQXMLPropListHandler>(result_.displayProperties);
//       default: return Role::Refused();
//     }
//   }
//
// The format does not check nesting: a handler accepts its elements at any depth until a child handler takes over,
// except where that would lose data or mix the members of a union.
//
// The structure has an owner all along and can be released at any moment, so handlers have no clean-up. That takes
// one habit: set a union's selector before its member comes to own anything.
#pragma once

#include <string_view>
#include <utility>

#include "reader/context.h"
#include "reader/leaves.h"
#include "reader/role.h"
#include "structs/owned.h"

namespace zqxml {

// A handler is made at the start tag of its own element, so its constructor may read that tag's attributes. The
// first handler of a document has no element of its own and meets the document element like any other.
class ZQXMLBaseHandler {
 public:
  explicit ZQXMLBaseHandler(ZQXMLHandlerContext& context) : context_(context) {}
  ZQXMLBaseHandler(const ZQXMLBaseHandler&) = delete;
  ZQXMLBaseHandler& operator=(const ZQXMLBaseHandler&) = delete;
  virtual ~ZQXMLBaseHandler() = default;

  virtual Role StartElement(Token token) = 0;
  virtual void EndOwnElement() {}

  // The text between two tags of a Role::Mixed element, unless it is empty.
  virtual void Characters(std::string_view /*text*/) {}

  // Gives the element to a new handler, made with the context and these arguments.
  template <class ChildHandler, class... Arguments>
  Role Child(Arguments&&... arguments) {
    Require(!context_.stack.IsFull());
    context_.stack.Push<ChildHandler>(context_, std::forward<Arguments>(arguments)...);
    return Role(Role::Kind::Child);
  }

 protected:
  // Refuses the current element unless the condition holds.
  void Require(bool condition) const {
    if (!condition) context_.RefuseElement();
  }

  ZQXMLHandlerContext& context_;
};

// A handler that fills one structure. When its element is repeated, the last one wins.
template <class Result>
class Handler : public ZQXMLBaseHandler {
 public:
  Handler(ZQXMLHandlerContext& context, Result& result) : ZQXMLBaseHandler(context), result_(result) {
    Release(result_);
  }

 protected:
  Result& result_;
};

}  // namespace zqxml
