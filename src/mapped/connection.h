#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "zqxml/mapped_entries.h"

namespace zqxml {

// The caller's connection parameters during one call. A null list has no items.
class Connection {
 public:
  static Connection ReadOnly(const ZQPropList* parameters);

  // The only kind whose SetPasswordType has an effect.
  static Connection Writable(ZQPropList* parameters);

  Connection ReadOnlyCopy() const;

  // The value of the first item with the tag, or null.
  const ZQValueStruct* First(uint32_t tag) const;

  // The texts of all user name items, joined; nothing when none holds a text.
  std::optional<std::string> UserNames() const;

  void SetPasswordType(std::u16string_view type);

 private:
  std::span<const ZQPropStruct> items_;
  ZQValueStruct* passwordType_ = nullptr;
  bool storedPasswordType_ = false;
};

}  // namespace zqxml
