// The ways in which documents build lists.
#pragma once

#include <cstdint>
#include <utility>

#include "reader/handler.h"
#include "structs/items.h"

namespace zqxml {

// Grows its list in place. An item that is a leaf or has a handler of its own needs only AppendItem; one whose
// elements this handler reads too is a group that OpenItem begins.
template <class List>
class ListHandler : public Handler<List> {
 public:
  using Handler<List>::Handler;

  void EndOwnElement() override { ShrinkToFit(this->result_); }

 protected:
  Role OpenItem() {
    AppendItem(this->result_);
    itemIsOpen_ = true;
    return Role::Group([this] { itemIsOpen_ = false; });
  }

  // Refuses the current element when it stands outside an item.
  ItemOf<List>& CurrentItem() {
    this->Require(itemIsOpen_);
    return Items(this->result_).back();
  }

 private:
  bool itemIsOpen_ = false;
};

// For lists that pass over an item's elements outside an item: they go to a draft, which joins the list only at the
// end of an item.
template <class List>
class DraftListHandler : public ListHandler<List> {
 public:
  using ListHandler<List>::ListHandler;

 protected:
  Role OpenDraft() {
    Release(*draft_);
    return ContinueDraft();
  }

  // Keeps what was read since the previous item.
  Role ContinueDraft() {
    return Role::Group([this] {
      CompleteDraft();
      ItemOf<List>& item = AppendItem(this->result_);
      item = draft_.Take();
    });
  }

  virtual void CompleteDraft() {}

  Owned<ItemOf<List>> draft_;
};

// The items of a list that has no handler of its own. They count from wherever they stand, once the list's element
// ends; the handler refuses to end while some are still pending.
template <class Item>
class PendingItems {
 public:
  Item& Append() { return AppendItem(*items_); }
  Item& Last() { return Items(*items_).back(); }
  bool IsEmpty() const { return items_->count == 0; }

  // The role of the list's element. It replaces an earlier list.
  template <class List>
  Role AsItemsOf(List& list) {
    Replace(list, {});
    return Role::Group([this, &list] {
      if (IsEmpty()) return;  // Keeps what a list element inside this one has taken.
      ShrinkToFit(*items_);
      Replace(list, std::move(items_));
    });
  }

 private:
  struct Array {
    uint32_t count;
    Item* items;
  };

  template <class List>
  static void Replace(List& list, Owned<Array> items) {
    auto [count, array] = CountAndArray(list);
    std::swap(count, items->count);
    std::swap(array, items->items);
  }

  Owned<Array> items_;
};

}  // namespace zqxml
