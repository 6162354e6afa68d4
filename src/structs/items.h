// Reading and building the lists of the API.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <tuple>
#include <type_traits>

namespace zqxml {

// References to the count and the array of a list, whatever the structure calls them.
template <class List>
auto CountAndArray(List& list) {
  if constexpr (requires { list.items; }) {
    return std::tie(list.count, list.items);
  } else if constexpr (requires { list.ids; }) {
    return std::tie(list.count, list.ids);
  } else if constexpr (requires { list.names; }) {
    return std::tie(list.count, list.names);
  } else if constexpr (requires { list.records; }) {
    return std::tie(list.count, list.records);
  } else if constexpr (requires { list.numParameters; }) {
    return std::tie(list.numParameters, list.parameters);
  } else if constexpr (requires { list.numInputValues; }) {
    return std::tie(list.numInputValues, list.inputValues);
  } else if constexpr (requires { list.numItems; }) {
    return std::tie(list.numItems, list.bytes);
  } else if constexpr (requires { list.contentSize; }) {
    return std::tie(list.contentSize, list.content);
  } else {
    return std::tie(list.size, list.data);
  }
}

template <class List>
using ItemOf = std::remove_pointer_t<std::remove_cvref_t<decltype(std::get<1>(CountAndArray(std::declval<List&>())))>>;

// The items of a list; none when its array is null, whatever its count says.
template <class List>
std::span<ItemOf<List>> Items(List& list) {
  const auto [count, array] = CountAndArray(list);
  return {array, array ? count : 0};
}

template <class List>
std::span<const ItemOf<List>> Items(const List& list) {
  const auto [count, array] = CountAndArray(list);
  return {array, array ? count : 0};
}

namespace detail {

void* AppendZeroedItem(void* array, uint32_t count, size_t itemSize);
void* ShrinkArray(void* array, size_t size) noexcept;

}  // namespace detail

// Adds a zeroed item to a list whose array is null or from the C heap, in amortised constant time. The list can be
// released at any moment, also after std::bad_alloc. Earlier items may move.
template <class Item>
Item& AppendItem(uint32_t& count, Item*& array) {
  array = static_cast<Item*>(detail::AppendZeroedItem(array, count, sizeof(Item)));
  return array[count++];
}

template <class List>
ItemOf<List>& AppendItem(List& list) {
  const auto [count, array] = CountAndArray(list);
  return AppendItem(count, array);
}

// Gives back the spare room of a list that is complete. The items may move; an empty list gets a null array.
template <class Item>
void ShrinkToFit(uint32_t count, Item*& array) noexcept {
  array = static_cast<Item*>(detail::ShrinkArray(array, count * sizeof(Item)));
}

template <class List>
void ShrinkToFit(List& list) noexcept {
  const auto [count, array] = CountAndArray(list);
  ShrinkToFit(count, array);
}

}  // namespace zqxml
