// Strings kept one after another in one buffer, so that keeping many of them allocates a few times, not once each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

namespace zqxml {

template <class Char>
class PackedStrings {
 public:
  explicit PackedStrings(std::pmr::memory_resource* memory = std::pmr::get_default_resource())
      : text_(memory), ends_(memory) {}

  // Keeps the string and gives its number: the first is 0.
  uint32_t Add(std::basic_string_view<Char> text) {
    if (ends_.empty()) Reserve();
    text_.append(text);
    ends_.push_back(text_.size());
    return static_cast<uint32_t>(ends_.size() - 1);
  }

  size_t size() const { return ends_.size(); }
  void Clear() {
    text_.clear();
    ends_.clear();
  }

  std::basic_string_view<Char> operator[](uint32_t i) const {
    const size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::basic_string_view<Char>(text_).substr(begin, ends_[i] - begin);
  }

 private:
  // Room for the strings of a small document, taken as the first comes.
  void Reserve() {
    text_.reserve(1024 / sizeof(Char));
    ends_.reserve(64);
  }

  std::pmr::basic_string<Char> text_;
  std::pmr::vector<size_t> ends_;  // The i-th string ends where the i + 1-th begins.
};

}  // namespace zqxml
