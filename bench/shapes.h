// Documents of hostile shapes, which the readers must read or refuse in time linear in their size.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zqxml::bench {

struct ShapeCase {
  std::string name;
  std::function<void()> work;
};

// For each reader: "READER ordinary" (1 MB), "READER SHAPE 1 MB" at the limits that the library sets, and
// "READER SHAPE 50k" and "READER SHAPE 100k", where SHAPE is "attributes" (on one element) or "names" (distinct).
// For "parse", also "parse ordinary in Shift_JIS" and "parse SHAPE 1 MB in Shift_JIS", which are decoded, and "parse
// SHAPE 1 MB without a version".
std::vector<ShapeCase> ShapeCases();

enum class NameChoice { Colliding, Random, Crowded, RandomOfCrowded };

// 9,990 distinct names, used 100,000 times in all (2 MB): of 16 bytes, chosen to share a slot in a hash table that is
// not keyed, or random ones; or of 24 bytes, chosen to crowd the parsers' own tables as far as the guard lets them, or
// random ones, each used once and then only as many of them as crowd a bucket, in turn.
std::string ManyUsesOfNames(NameChoice choice);

// GetListXMLObjects, whatever it gives.
void ListAnyway(const std::string& text);

inline const char* const kShapeReaders[] = {"parse", "pull", "map"};
inline const char* const kShapes[] = {"attributes", "names"};

}  // namespace zqxml::bench
