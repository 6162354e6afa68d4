// The tree that output is built in. It holds local text in a few large blocks, so writing needs neither the
// transcoding nor the allocations of a Xerces DOM.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace zqxml {

enum class NodeKind : uint8_t { Document, Element, Attribute, Text, CData, Comment, ProcessingInstruction };

struct Node {
  NodeKind kind;
  bool keepsLayout = false;  // an element into whose content the serialiser puts no white space
  std::string_view name;
  std::string_view value;
  Node* firstAttribute = nullptr;  // sorted by name
  Node* firstChild = nullptr;
  Node* lastChild = nullptr;
  Node* next = nullptr;
};

// Owns the nodes and texts of one document.
class Tree {
 public:
  Tree();
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;

  // A node without a parent. Its name and value must last as long as the tree: see Keep.
  Node& NewNode(NodeKind kind, std::string_view name = {}, std::string_view value = {});

  // A copy that lasts as long as the tree.
  std::string_view Keep(std::string_view text);

 private:
  void* Allocate(size_t size);

  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::byte* free_ = nullptr;
  size_t freeSize_ = 0;
};

}  // namespace zqxml
