/*
 * Carves nodes and copies of text out of large blocks that the tree holds; a new block leaves
 * earlier ones where they are.
 */
#include "xml/tree.h"

#include <algorithm>
#include <new>

#include "xml/setup/runtime.h"

namespace zqxml {

Tree::Tree() { RequireXmlLibraries(); }

Node& Tree::NewNode(NodeKind kind, std::string_view name, std::string_view value) {
  return *new (Allocate(sizeof(Node))) Node{.kind = kind, .name = name, .value = value};
}

std::string_view Tree::Keep(std::string_view text) {
  auto* const copy = static_cast<char*>(Allocate(text.size()));
  return {copy, text.copy(copy, text.size())};
}

void* Tree::Allocate(size_t size) {
  constexpr size_t kBlockSize = 32768;
  // Keeps the next address aligned for a Node: with an alignment of 8, 13 bytes become 16.
  size += -size % alignof(Node);
  if (size > freeSize_) {
    // A larger request gets a block of its own size; what the previous block had left is not used
    // again.
    const size_t blockSize = std::max(size, kBlockSize);
    free_ = blocks_.emplace_back(std::make_unique_for_overwrite<std::byte[]>(blockSize)).get();
    freeSize_ = blockSize;
  }
  freeSize_ -= size;
  free_ += size;
  return free_ - size;
}

}  // namespace zqxml
