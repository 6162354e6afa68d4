#include <latch>
#include <thread>

#include <gtest/gtest.h>

#include "endurance/jobs.h"
#include "support/checked_calls.h"
#include "support/definitions.h"
#include "support/documents.h"
#include "support/surroundings.h"
#include "zqxml/library.h"

namespace zqxml::test {
namespace {

constexpr size_t kThreads = 8;

// Starts work(thread number) on all threads at the same moment, and waits for them.
template <class Work>
void RunAtOnce(Work work, size_t count = kThreads) {
  std::latch ready(static_cast<std::ptrdiff_t>(count));
  std::vector<std::jthread> threads;
  for (size_t number = 0; number < count; ++number) {
    threads.emplace_back([&, number] {
      ready.arrive_and_wait();
      work(number);
    });
  }
}

// In a new process, so that the threads also race for everything that is set up on first use.
TEST(Threads, InitialiseAndRunEveryJobAtOnce) {
  const TemporaryDirectory directory;
  if (!InChildProcess({kUninitialised, "ZQCRYPTOTRACE=" + directory / "trace"})) return;
  const std::vector<Job> jobs = AllJobs();
  std::vector<std::vector<std::string>> results(kThreads, std::vector<std::string>(jobs.size()));
  RunAtOnce([&](size_t thread) {
    Check(InitXMLParser);
    for (size_t step = 0; step < 3 * jobs.size(); ++step) {
      const size_t job = (step + thread / 2 * jobs.size() / 4) % jobs.size();
      results[thread][job] = jobs[job].run();
    }
  });
  for (size_t job = 0; job < jobs.size(); ++job) {
    const std::string expected = jobs[job].run();
    for (const std::vector<std::string>& ofThread : results) EXPECT_EQ(ofThread[job], expected) << jobs[job].name;
  }
}

TEST(Threads, ShareOneParsedStream) {
  const std::string document = ReadData("reader/all_objects.xml");
  const ParsedDefinitions parsed(MemoryInput(document));
  const std::string expected = parsed.Rewrite();
  RunAtOnce([&](size_t /*thread*/) { EXPECT_EQ(parsed.Rewrite(), expected); });
}

// The process has one transformer for each processor, so half of these threads wait for one.
TEST(Threads, MigrateOnMoreThreadsThanTransformers) {
  const std::string older = ParsedDefinitions(MemoryInput(ReadData("writer/workflow.xml"))).Rewrite(7);
  const std::string expected = ParsedDefinitions(MemoryInput(older)).Rewrite(9);
  RunAtOnce([&](size_t /*thread*/) { EXPECT_EQ(ParsedDefinitions(MemoryInput(older)).Rewrite(9), expected); },
            2 * std::thread::hardware_concurrency());
}

}  // namespace
}  // namespace zqxml::test
