// One rich document of each kind, taken through all the exports that it can go through.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace zqxml::test {

struct Job {
  std::string name;

  // Gives the same text each time, or throws CallFailed.
  std::function<std::string()> run;
};

inline void PrintTo(const Job& job, std::ostream* out) { *out << job.name; }

// Making them calls nothing in the library.
std::vector<Job> AllJobs();

}  // namespace zqxml::test
