#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "zqxml/objects.h"

namespace zqxml {

// What an object is looked up by. The texts belong to someone else.
struct ObjectKey {
  ZQParsedObjectType type;
  std::string_view name;
  std::string_view applicationName;

  bool operator==(const ObjectKey&) const = default;
};

struct ObjectKeyHash {
  size_t operator()(const ObjectKey& key) const {
    const std::hash<std::string_view> hash;
    return (hash(key.name) * 31 + hash(key.applicationName)) * 31 + key.type;
  }
};

template <class Value>
using ObjectMap = std::unordered_map<ObjectKey, Value, ObjectKeyHash>;

}  // namespace zqxml
