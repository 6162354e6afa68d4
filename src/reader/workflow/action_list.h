#pragma once

#include <cstdint>

#include "reader/list_handler.h"

namespace zqxml {

// A list of "action" elements, each of exactly one kind.
template <class List>
class ActionListHandler : public ListHandler<List> {
 public:
  // An action of no kind fails with that message, when the list ends.
  ActionListHandler(ZQXMLHandlerContext& context, List& list, Message emptyAction)
      : ListHandler<List>(context, list), emptyAction_(emptyAction) {}

  void EndOwnElement() override {
    for (const Action& action : Items(this->result_)) {
      if (action.action == kNoKind) this->context_.Fail(emptyAction_);
    }
    ListHandler<List>::EndOwnElement();
  }

 protected:
  using Action = ItemOf<List>;

  Role OpenAction() {
    kind_ = kNoKind;
    return this->OpenItem();
  }

  Action& Become(uint32_t kind) {
    Announce(kind);
    return Confirm(kind);
  }

  // For the kinds that are one text. Their own element only announces them, and may be left out; it takes the
  // element of the text to confirm them.
  Role Announce(uint32_t kind) {
    this->CurrentItem();
    this->Require(kind_ == kNoKind);
    kind_ = kind;
    return Role::Group();
  }

  Action& Confirm(uint32_t kind) {
    if (kind_ != kind) Announce(kind);
    Action& action = this->CurrentItem();
    action.action = kind;
    return action;
  }

 private:
  static constexpr uint32_t kNoKind = 0;

  Message emptyAction_;
  uint32_t kind_ = kNoKind;  // Of the open action.
};

}  // namespace zqxml
