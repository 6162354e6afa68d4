#include "structs/visitor.h"

#include <cstdlib>
#include <cstring>

#include "zqxml/messages.h"

namespace zqxml {

void Releaser::OwnsText(char*& text) { text = static_cast<char*>(Leave(text)); }

void* Releaser::Leave(void* block) {
  std::free(block);
  return nullptr;
}

void Releaser::Forget(void* member, size_t size) { std::memset(member, 0, size); }

void Duplicator::OwnsText(char*& text) {
  if (text) text = static_cast<char*>(Enter(text, std::strlen(text) + 1, 0));
}

void Duplicator::RefuseCopy(int32_t messageNumber) {
  if (failure_ == 0) failure_ = messageNumber;
}

void* Duplicator::Enter(void* block, size_t size, size_t spareSize) {
  if (failure_ != 0 || !block || size == 0) return nullptr;

  auto* copy = static_cast<std::byte*>(std::malloc(size + spareSize));
  if (!copy) {
    RefuseCopy(ZQ_MSG_NO_MEMORY);
    return nullptr;
  }
  std::memcpy(copy, block, size);
  std::memset(copy + size, 0, spareSize);
  return copy;
}

}  // namespace zqxml
