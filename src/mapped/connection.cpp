/*
 * Views the caller's parameter list without copying it, so the list must outlive the Connection.
 * Lookups return the first item with a tag, and Writable also keeps a pointer to the password type
 * found that way, through which SetPasswordType replaces the value in place. The other kinds leave
 * that pointer null, which makes the setter do nothing.
 */
#include "mapped/connection.h"

#include <algorithm>

#include "mapped/value_to_text.h"
#include "structs/items.h"
#include "structs/owned.h"
#include "xml/transcode.h"

namespace zqxml {
namespace {

// The result is const exactly when the span's items are, so one search serves both kinds.
template <class Item>
auto* FirstValue(std::span<Item> items, uint32_t tag) {
  const auto found = std::ranges::find(items, tag, &ZQPropStruct::tag);
  return found != items.end() ? &found->value : nullptr;
}

}  // namespace

Connection Connection::ReadOnly(const ZQPropList* parameters) {
  Connection connection;
  if (parameters != nullptr) connection.items_ = Items(*parameters);
  return connection;
}

Connection Connection::Writable(ZQPropList* parameters) {
  Connection connection = ReadOnly(parameters);
  if (parameters != nullptr) connection.passwordType_ = FirstValue(Items(*parameters), ZQ_CONNECTION_PASSWORD_TYPE);
  return connection;
}

Connection Connection::ReadOnlyCopy() const {
  Connection copy;
  copy.items_ = items_;
  return copy;
}

const ZQValueStruct* Connection::First(uint32_t tag) const { return FirstValue(items_, tag); }

std::optional<std::string> Connection::UserNames() const {
  std::optional<std::string> names;
  for (const ZQPropStruct& item : items_) {
    if (item.tag != ZQ_CONNECTION_USER_NAME) continue;
    // Texts "a" and "b" give "ab", without a separator.
    if (const std::optional<std::string_view> name = HeldText(item.value)) names = names.value_or("").append(*name);
  }
  return names;
}

void Connection::SetPasswordType(std::u16string_view type) {
  if (passwordType_ == nullptr || type.empty()) return;
  // Copied before the old value is released, so a throw here leaves the list as it was.
  char* const text = DuplicateText(ToLocal(type));
  // What the caller put there need not come from the heap.
  if (storedPasswordType_) Release(*passwordType_);
  passwordType_->dataType = ZQ_DATA_TYPE_CHARACTER;
  passwordType_->characterValue = text;
  storedPasswordType_ = true;
}

}  // namespace zqxml
