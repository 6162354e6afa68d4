// Names chosen to crowd the XML libraries' own hash tables, read through every reader beside random names of the same
// lengths, counts and uses; and documents of many new names, which cost the guard most per byte.
#pragma once

#include <string>
#include <vector>

namespace zqxml::bench {

struct CrowdCase {
  std::string shape;
  std::string reader;
  std::string crowded;  // The document of chosen names,
  std::string random;   // and its twin of random ones.
  std::string refusal;  // Where the guard refuses the crowd: how quickly, and the texts are empty.
};

// Through "parse", "list", "pull", "map" and "migration": far-end uses of "many chains", "one chain", "pool's far
// ends" and "shared prefixes", each "of N" names to a chain, the longest that the reader reads (and the refusals of
// longer ones); "long names used once", "attributes of one bucket" and "attributes of one prefix".
std::vector<CrowdCase> CrowdCases();

// Reads a document as the case's reader does, and gives the text of its failure, empty for none.
std::string ReadCrowd(const std::string& reader, const std::string& text);

// 9,990 distinct random names of `length` characters, each used alike, in about 3 MB (10 MB for the longest names).
std::string NewNames(size_t length);

inline const size_t kNewNameLengths[] = {20, 100, 300, 1015};

}  // namespace zqxml::bench
