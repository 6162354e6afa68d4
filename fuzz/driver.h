#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/checked_calls.h"

namespace zqxml::fuzz {

// Each fuzzer defines this. A CallFailed that leaves it means only that the library refused the input.
void Exercise(const std::string& input);

// For work that may be refused without ending the run.
template <class Work>
void MayFail(Work work) {
  try {
    work();
  } catch (const test::CallFailed&) {
  }
}

[[noreturn]] inline void ReportFinding(const char* problem, const std::string& document) {
  std::fprintf(stderr, "%s\n%s\n", document.c_str(), problem);
  std::abort();
}

// For reading what the library itself wrote.
template <class Work>
void MustAccept(const std::string& written, Work work) {
  try {
    work();
  } catch (const test::CallFailed& failure) {
    ReportFinding(failure.what(), written);
  }
}

}  // namespace zqxml::fuzz
