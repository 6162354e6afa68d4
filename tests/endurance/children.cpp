#include "endurance/children.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <map>
#include <system_error>
#include <thread>

namespace zqxml::test {
namespace {

using Clock = std::chrono::steady_clock;

struct Running {
  uint64_t point;
  Clock::time_point deadline;
  bool killed = false;
};

}  // namespace

std::vector<ChildEnd> RunInChildren(std::span<const uint64_t> points, const std::function<void(uint64_t)>& child,
                                    size_t parallel, std::chrono::milliseconds limit) {
  std::vector<ChildEnd> ends;
  std::map<pid_t, Running> running;
  // Waits for one child to end, and kills those whose time is up. A child is never waited for without a limit.
  const auto reap = [&] {
    for (;;) {
      int waitStatus = 0;
      const pid_t ended = waitpid(-1, &waitStatus, WNOHANG);
      if (ended < 0) throw std::system_error(errno, std::generic_category(), "waitpid");
      if (const auto found = running.find(ended); found != running.end()) {
        ends.push_back({found->second.point, waitStatus, found->second.killed});
        running.erase(found);
        return;
      }
      const Clock::time_point now = Clock::now();
      for (auto& [pid, state] : running) {
        if (!state.killed && now >= state.deadline) state.killed = kill(pid, SIGKILL) == 0;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  };
  std::fflush(nullptr);  // Or each child would write out what the parent had buffered.
  for (const uint64_t point : points) {
    while (running.size() >= std::max<size_t>(parallel, 1)) reap();
    const pid_t pid = fork();
    if (pid < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (pid == 0) {
      child(point);
      _exit(127);
    }
    running.emplace(pid, Running{point, Clock::now() + limit});
  }
  while (!running.empty()) reap();
  return ends;
}

}  // namespace zqxml::test
