// Work run in child processes, a few at once, each within a time limit.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace zqxml::test {

struct ChildEnd {
  uint64_t point;
  int waitStatus;
  bool overran;  // Killed at the end of its time.
};

// Forks a child for each point, in which child(point) runs and ends the process; at most `parallel` run at once, and
// one that outlives `limit` is killed. The ends come in the order in which the children ended.
std::vector<ChildEnd> RunInChildren(std::span<const uint64_t> points, const std::function<void(uint64_t)>& child,
                                    size_t parallel, std::chrono::milliseconds limit);

}  // namespace zqxml::test
