// Documents of hostile shapes, which the readers must read or refuse in time linear in their size.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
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

enum class NameChoice { Colliding, Random };

// 9,990 distinct names of 16 bytes, used 100,000 times in all (2 MB), chosen to share a slot in a hash table that is
// not keyed, or random ones.
std::string ManyUsesOfNames(NameChoice choice);

// 9,990 distinct names of 24 bytes, used 100,000 times in all: groups of one hash under the parsers' hash, as large as
// the guard reads, each name used once and then only the name at the far end of each group's chain; and random names,
// used once and then as many of them as there are groups.
std::pair<std::string, std::string> FarEndUses();

// Groups of names of one hash under the parsers' hash, which share a bucket of every table at every size, and random
// fillers up to `count` names, all of the same length. The members of a group share `prefix` and their first eight
// characters after it, and differ in the rest; two characters (a, b) hash as (a + 1, b - 38) do. The groups spread
// among the fillers, so that the scanner's table of elements grows between their members.
struct Crowd {
  std::vector<std::string> names;  // In the order of their first use.
  // For each group, the name at the far end of its chain in the scanner's table of elements, which puts a new name at
  // the head and reverses a chain each time it grows; and in the trees' pools, which put it at the end and never grow.
  std::vector<std::string> farEnds;
  std::vector<std::string> poolFarEnds;
};
Crowd CrowdedNames(size_t count, size_t groups, size_t group, std::string_view prefix);

// GetListXMLObjects, whatever it gives.
void ListAnyway(const std::string& text);

inline const char* const kShapeReaders[] = {"parse", "pull", "map"};
inline const char* const kShapes[] = {"attributes", "names"};

}  // namespace zqxml::bench
