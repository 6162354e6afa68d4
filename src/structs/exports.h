// The bodies of the FreeZQ and CopyZQ exports.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "structs/owned.h"

namespace zqxml {

// Unlike Release, this leaves the plain members of a structure that stays as they are.
template <class T>
void FreeStructure(T* structure, uint8_t freeItself) noexcept {
  if (!structure) return;
  Releaser().VisitAll(*structure);
  if (freeItself) std::free(structure);
}

template <class T>
int32_t CopyStructure(T* destination, const T* source) noexcept {
  if (!destination) return 0;
  if (source) return CopyInto(*destination, *source);
  SetToZero(*destination);
  return 0;
}

}  // namespace zqxml

// These define the exports of a structure that follows the rules of zqxml/structures.h. The parameters cannot take
// parentheses, being types.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define ZQXML_DEFINE_FREE(Type) \
  void Free##Type(Type* structure, uint8_t freeItself) { zqxml::FreeStructure(structure, freeItself); }

#define ZQXML_DEFINE_COPY(Type) \
  int32_t Copy##Type(Type* destination, const Type* source) { return zqxml::CopyStructure(destination, source); }
// NOLINTEND(bugprone-macro-parentheses)
