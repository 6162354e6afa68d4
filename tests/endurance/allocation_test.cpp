#include <gtest/gtest.h>

#include "endurance/sweep.h"

namespace zqxml::test {
namespace {

class AllocationSweep : public testing::TestWithParam<Job> {};

// The library's own allocations, Xerces's among them. Leaks show under the address sanitizer.
TEST_P(AllocationSweep, GivesTheRightResultOrReportsLackOfMemory) { SweepAllocations<FailingAllocation>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Jobs, AllocationSweep, testing::ValuesIn(AllJobs()), testing::PrintToStringParamName());

}  // namespace
}  // namespace zqxml::test
