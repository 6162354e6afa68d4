// Work that meets what a process sets up once: each is swept in processes of its own (cold_sweep_test.cpp).
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace zqxml::test {

struct ColdJob {
  std::string name;

  // Runs first, with every allocation served.
  std::function<void()> before;

  // The work that the failing allocations meet. Gives the same text each time, or throws CallFailed.
  std::function<std::string()> run;

  // Runs once memory is back: what the failure must not have spoilt. Gives the same text each time.
  std::function<std::string()> after;

  // Whether the run starts the libraries, and so may meet the limits of their set-up that the README names.
  bool startsLibraries = false;
};

inline void PrintTo(const ColdJob& job, std::ostream* out) { *out << job.name; }

// Making them calls nothing in the library.
std::vector<ColdJob> AllColdJobs();

}  // namespace zqxml::test
