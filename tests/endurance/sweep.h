#pragma once

#include <cstdio>
#include <new>

#include <gmock/gmock.h>

#include "endurance/jobs.h"
#include "support/checked_calls.h"
#include "support/failures.h"

namespace zqxml::test {

// A call's report of a lack of memory. OpenSSL does not always say that it failed for lack of memory, and no entry at
// all means that the entry itself lacked memory.
inline auto ReportsLackOfMemory() {
  return testing::AnyOf(ZQ_MSG_NO_MEMORY, ZQ_MSG_NO_MEMORY_FOR_DECODING, ZQ_MSG_ENCRYPTION_FAILED, 0U);
}

// Runs the job once, then with each of its allocations that Failure can fail failing in turn: every run gives the
// first run's result or reports a lack of memory.
template <class Failure>
void SweepAllocations(const Job& job) {
  const std::string expected = job.run();
  int reported = 0;
  const uint64_t failures = FailEachAllocation<Failure>([&](Failure& failure) {
    try {
      ASSERT_EQ(failure.During(job.run), expected);
    } catch (const CallFailed& refusal) {
      ASSERT_TRUE(failure.Happened()) << refusal.what();
      ASSERT_THAT(refusal.number, ReportsLackOfMemory()) << refusal.what();
      ++reported;
    } catch (const std::bad_alloc&) {
      // The job's own allocation: every export is noexcept inside.
    }
  });
  EXPECT_GT(reported, 0);
  std::printf("%d allocations failed in turn, %d of them failing a call\n", static_cast<int>(failures), reported);
}

}  // namespace zqxml::test
