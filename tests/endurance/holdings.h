// What the process holds: its open descriptors and, under the address sanitizer, its live heap blocks.
#pragma once

#include <cstdint>
#include <ostream>

namespace zqxml::test {

struct Holdings {
  int descriptors = 0;
  int64_t blocks = 0;  // 0 without the address sanitizer, which counts them.

  // Allocates, so take it outside the work that is measured.
  static Holdings Now();

  bool operator==(const Holdings&) const = default;
};

inline void PrintTo(const Holdings& holdings, std::ostream* out) {
  *out << holdings.descriptors << " descriptors, " << holdings.blocks << " blocks";
}

}  // namespace zqxml::test
