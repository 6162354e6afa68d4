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
std::vector<ShapeCase> ShapeCases();

inline const char* const kShapeReaders[] = {"parse", "pull", "map"};
inline const char* const kShapes[] = {"attributes", "names"};

}  // namespace zqxml::bench
