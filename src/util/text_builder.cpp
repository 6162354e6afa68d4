#include "util/text_builder.h"

#include <algorithm>
#include <new>
#include <utility>

#include "util/file.h"

namespace zqxml {

ZQGNString& ZQGNString::Assign(std::string_view text) {
  if (!text.empty()) Reset();
  return Append(text);
}

char* ZQGNString::Detach() {
  // Callers may keep many texts, so the spare room goes back.
  auto* const text = static_cast<char*>(std::realloc(data_, length_ + 1));
  if (text == nullptr) throw std::bad_alloc();
  text[std::exchange(length_, 0)] = '\0';
  data_ = nullptr;
  capacity_ = 0;
  return text;
}

void ZQGNString::AppendToFile(const char* path) const { AppendFile(path, GetString()); }

void ZQGNString::WriteToDescriptor(int descriptor) const { WriteAll(descriptor, GetString()); }

void ZQGNString::Grow(size_t need) {
  const size_t capacity = std::max({length_ + need + 1, capacity_ * 2, growthStep_});
  auto* const data = static_cast<char*>(std::realloc(data_, capacity));
  if (data == nullptr) throw std::bad_alloc();
  data_ = data;
  capacity_ = capacity;
}

}  // namespace zqxml
