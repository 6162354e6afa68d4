#include <gmock/gmock.h>

#include "endurance/jobs.h"
#include "support/checked_calls.h"
#include "support/failures.h"

namespace zqxml::test {
namespace {

class AllocationSweep : public testing::TestWithParam<Job> {};

// Leaks show under the address sanitizer.
TEST_P(AllocationSweep, GivesTheRightResultOrReportsLackOfMemory) {
  const std::string expected = GetParam().run();
  int reported = 0;
  const uint64_t failures = FailEachAllocation([&](FailingAllocation& failure) {
    try {
      ASSERT_EQ(failure.During(GetParam().run), expected);
    } catch (const CallFailed& refusal) {
      ASSERT_TRUE(failure.Happened());
      ASSERT_THAT(refusal.number, testing::AnyOf(ZQ_MSG_NO_MEMORY, ZQ_MSG_NO_MEMORY_FOR_DECODING)) << refusal.what();
      ++reported;
    } catch (const std::bad_alloc&) {
      // The job's own allocation: every export is noexcept inside.
    }
  });
  EXPECT_GT(reported, 0);
  std::printf("%d allocations failed in turn, %d of them failing a call\n", static_cast<int>(failures), reported);
}

INSTANTIATE_TEST_SUITE_P(Jobs, AllocationSweep, testing::ValuesIn(AllJobs()), testing::PrintToStringParamName());

}  // namespace
}  // namespace zqxml::test
