// A program of its own, as it takes the place of the allocator for every library in the process.
#include <gmock/gmock.h>

#include "endurance/process_allocations.h"
#include "endurance/sweep.h"
#include "endurance/sweep_surroundings.h"
#include "zqxml/library.h"

// Xerces leaks an entry of its scanner's tables where an allocation fails while a table grows past a spare block; and
// while memory stays short, a parse can run out of spare blocks inside one tag, when Xerces leaks what it had made of
// the tag, spare blocks too. The sweep of what a call holds counts every block.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
  return "leak:libxerces-c\nleak:zqxml::SpareBlocks::SpareBlocks\n";
}

namespace zqxml::test {
namespace {

class Surroundings : public testing::Environment {
  void SetUp() override {
    SetSweepSurroundings();
    Check(InitXMLParser);
  }
};

const testing::Environment* const kSurroundings = testing::AddGlobalTestEnvironment(new Surroundings);

class ProcessAllocationSweep : public testing::TestWithParam<Job> {};

// Each job runs once first, so what the process sets up on first use is already there.
TEST_P(ProcessAllocationSweep, GivesTheRightResultOrReportsLackOfMemory) {
  SweepAllocations<FailingProcessAllocation>(GetParam());
}

// Each run gives the right result or fails, and the next is not the worse for it.
TEST_P(ProcessAllocationSweep, SurvivesMemoryThatStaysShort) {
  const std::string expected = GetParam().run();
  FailEachAllocation<LastingProcessAllocationFailure>([&](LastingProcessAllocationFailure& failure) {
    try {
      EXPECT_EQ(failure.During(GetParam().run), expected);
    } catch (const CallFailed& refusal) {
      EXPECT_THAT(refusal.number, ReportsLackOfMemory());
    } catch (const std::bad_alloc&) {
      // The job's own allocation, or its description of the call's failure.
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Jobs, ProcessAllocationSweep, testing::ValuesIn(AllJobs()), testing::PrintToStringParamName());

}  // namespace
}  // namespace zqxml::test
