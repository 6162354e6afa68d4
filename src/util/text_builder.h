#pragma once

#include <cstddef>
#include <cstdlib>
#include <string_view>

namespace zqxml {

// Collects the text of a document on the C heap, so that it reaches the caller without another copy.
// Appending takes amortised constant time a byte and throws std::bad_alloc rather than lose any.
class ZQGNString {
 public:
  static constexpr size_t kDocumentGrowthStep = 8192;
  static constexpr size_t kShortTextGrowthStep = 80;

  explicit ZQGNString(size_t growthStep = kDocumentGrowthStep) : growthStep_(growthStep) {}
  ~ZQGNString() { std::free(data_); }
  ZQGNString(const ZQGNString&) = delete;
  ZQGNString& operator=(const ZQGNString&) = delete;

  ZQGNString& Append(std::string_view text) {
    if (text.size() >= capacity_ - length_) Grow(text.size());
    length_ += text.copy(data_ + length_, text.size());
    return *this;
  }

  ZQGNString& AppendChar(char c) { return Append({&c, 1}); }

  // An empty text changes nothing; Reset is the way to clear. The text must not lie in this builder.
  ZQGNString& Assign(std::string_view text);

  void Reset() { length_ = 0; }
  bool IsEmpty() const { return length_ == 0; }
  size_t Length() const { return length_; }

  // Valid until the next change.
  std::string_view GetString() const { return {data_, length_}; }

  // Hands over the NUL-terminated text, to be released with free, and leaves the builder empty.
  [[nodiscard]] char* Detach();

  // Throw Message::CannotOpenOutput or Message::WriteFailed.
  void AppendToFile(const char* path) const;
  void WriteToDescriptor(int descriptor) const;

 private:
  // Makes room for that many more bytes and a NUL.
  void Grow(size_t need);

  size_t growthStep_;
  char* data_ = nullptr;
  size_t length_ = 0;
  size_t capacity_ = 0;
};

}  // namespace zqxml
