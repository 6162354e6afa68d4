#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

namespace zqxml {

struct ZQXMLHandlerContext;

// What an element is to the handler that meets it, and what is to happen when it ends.
class Role {
 public:
  enum class Kind : uint8_t { Refused, Group, Leaf, Mixed, Child };

  // Not in the handler's grammar.
  static Role Refused() { return Role(Kind::Refused); }

  // Its text is ignored, and the elements inside it go to the same handler.
  static Role Group() { return Role(Kind::Group); }

  template <class OnEnd>
  static Role Group(OnEnd onEnd) {
    return Role(Kind::Group, onEnd);
  }

  // Its text goes to `store`, which may take the context as a second argument. The text ends at the next tag, also
  // at a misplaced start tag, so nothing can move or free what `store` refers to before it has run.
  template <class Store>
  static Role Leaf(Store store) {
    return Role(Kind::Leaf, store);
  }

  // A group whose runs of text go to the handler's Characters.
  template <class OnEnd>
  static Role Mixed(OnEnd onEnd) {
    return Role(Kind::Mixed, onEnd);
  }

  bool Is(Kind kind) const { return kind_ == kind; }

  void Complete(std::string_view text, const ZQXMLHandlerContext& context) const {
    if (complete_) complete_(text, context);
  }

 private:
  friend class ZQXMLBaseHandler;  // Only a handler that has pushed a child may say Kind::Child.

  explicit Role(Kind kind) : kind_(kind) {}

  template <class Action>
  Role(Kind kind, Action action)
      : kind_(kind), complete_([action](std::string_view text, const ZQXMLHandlerContext& context) {
          if constexpr (std::is_invocable_v<Action>) {
            action();
          } else if constexpr (std::is_invocable_v<Action, std::string_view>) {
            action(text);
          } else {
            action(text, context);
          }
        }) {
    static_assert(sizeof(Action) <= 2 * sizeof(void*) && std::is_trivially_copyable_v<Action>,
                  "std::function would allocate, once for every such element");
  }

  Kind kind_;
  std::function<void(std::string_view, const ZQXMLHandlerContext&)> complete_;
};

}  // namespace zqxml
