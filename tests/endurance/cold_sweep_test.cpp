// A program of its own, as it takes the place of the allocator for every library in the process. It never sets the
// library up: each failure point runs in a child that it forks, which meets every one-time set-up afresh.
//
// ZQXML_COLD_SWEEP_POINTS=N tries N points of each sweep, evenly spaced from a start that ZQXML_COLD_SWEEP_SEED
// moves (0 tries them all), and in the sweeps that start the libraries every allocation of OpenSSL's first start too;
// ZQXML_COLD_SWEEP_JOBS children run at once. ZQXML_COLD_SWEEP_AT=N runs point N alone and in this process, for a
// debugger (with --gtest_filter for the sweep).
#include <dlfcn.h>
#include <execinfo.h>
#include <sys/wait.h>
#include <unicode/ucnv.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "endurance/children.h"
#include "endurance/cold_jobs.h"
#include "endurance/process_allocations.h"
#include "endurance/sweep_surroundings.h"
#include "support/checked_calls.h"

// Xerces leaks what its constructors had made when one of their allocations fails, and the children end without
// looking for leaks anyway.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() { return "leak:libxerces-c"; }

namespace zqxml::test {
namespace {

// OpenSSL's allocations, so that the sweeps that start the libraries can try each of them: those of its own set-up
// are few among the libraries' allocations, and a failure there may spoil it for good.
void* OpenSslMalloc(size_t size, const char* /*file*/, int /*line*/) {
  const AttributedAllocation openSsl;
  return std::malloc(size);
}

void* OpenSslRealloc(void* block, size_t size, const char* /*file*/, int /*line*/) {
  const AttributedAllocation openSsl;
  return std::realloc(block, size);
}

void OpenSslFree(void* block, const char* /*file*/, int /*line*/) { std::free(block); }

class Surroundings : public testing::Environment {
  void SetUp() override {
    SetSweepSurroundings();
    // Possible only before OpenSSL's first allocation.
    ASSERT_EQ(CRYPTO_set_mem_functions(OpenSslMalloc, OpenSslRealloc, OpenSslFree), 1);
  }
};

const testing::Environment* const kSurroundings = testing::AddGlobalTestEnvironment(new Surroundings);

uint64_t Setting(const char* name, uint64_t fallback) {
  const char* const text = std::getenv(name);
  return text != nullptr ? std::strtoull(text, nullptr, 10) : fallback;
}

// How a child ended: the first ten are its own exit statuses. Only the first two may occur, and the next six only
// in the set-up of the libraries, where the README names them.
enum class Outcome {
  kRightResult = 10,
  kLackOfMemory,
  kCrashedInIcu,
  kHungInIcu,
  kXercesHalfWay,   // Xerces could not finish its set-up and so cannot start again.
  kIcuStaysFailed,  // ICU keeps refusing its table of encoding names.
  kCrashedInOpenSsl,
  kOpenSslStaysFailed,  // OpenSSL keeps refusing what its set-up should have made.
  kWrongResult,         // Another text, or a status other than a lack of memory.
  kNotRecovered,        // Once memory was back, the work failed or gave another text.
  kFalseSuccess,        // The work reported no failure, yet what it set up does not work.
  kCrashed = 100,
  kAborted,
  kHung,
  kOtherExit,
};

const std::map<Outcome, const char*> kOutcomeNames = {
    {Outcome::kRightResult, "right result"},
    {Outcome::kLackOfMemory, "lack of memory"},
    {Outcome::kCrashedInIcu, "crashed inside ICU"},
    {Outcome::kHungInIcu, "hung inside ICU"},
    {Outcome::kXercesHalfWay, "Xerces stopped half way"},
    {Outcome::kIcuStaysFailed, "ICU stays failed"},
    {Outcome::kCrashedInOpenSsl, "crashed inside OpenSSL"},
    {Outcome::kOpenSslStaysFailed, "OpenSSL stays failed"},
    {Outcome::kWrongResult, "wrong result"},
    {Outcome::kNotRecovered, "not recovered"},
    {Outcome::kFalseSuccess, "false success"},
    {Outcome::kCrashed, "crashed"},
    {Outcome::kAborted, "aborted"},
    {Outcome::kHung, "hung"},
    {Outcome::kOtherExit, "other exit"},
};

Outcome OutcomeOf(const ChildEnd& end) {
  const int waitStatus = end.waitStatus;
  if (end.overran) return Outcome::kHung;
  if (WIFEXITED(waitStatus)) {
    const int code = WEXITSTATUS(waitStatus);
    const bool own =
        code >= static_cast<int>(Outcome::kRightResult) && code <= static_cast<int>(Outcome::kFalseSuccess);
    return own ? static_cast<Outcome>(code) : Outcome::kOtherExit;
  }
  switch (WTERMSIG(waitStatus)) {
    case SIGABRT:
      return Outcome::kAborted;
    case SIGALRM:
      return Outcome::kHung;
    default:
      return Outcome::kCrashed;
  }
}

// Longer than any point takes under the address sanitizer. A child that its own alarm does not end is killed later.
constexpr unsigned kSecondsPerPoint = 20;
constexpr std::chrono::milliseconds kChildLimit = std::chrono::seconds(2 * kSecondsPerPoint);

// Ends a child that crashed or hung inside ICU, or crashed inside OpenSSL, with the outcome that says so.
void WhereItStopped(int signal, siginfo_t* /*info*/, void* /*context*/) {
  std::array<void*, 128> frames{};
  const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
  for (int frame = 0; frame < count; ++frame) {
    Dl_info where{};
    if (dladdr(frames[frame], &where) == 0 || where.dli_fname == nullptr) continue;
    if (std::strstr(where.dli_fname, "/libicu") != nullptr) {
      _exit(static_cast<int>(signal == SIGALRM ? Outcome::kHungInIcu : Outcome::kCrashedInIcu));
    }
    if (signal != SIGALRM && std::strstr(where.dli_fname, "/libcrypto") != nullptr) {
      _exit(static_cast<int>(Outcome::kCrashedInOpenSsl));
    }
  }
  std::signal(signal, SIG_DFL);
  raise(signal);
}

void ClassifyStops() {
  std::array<void*, 1> warmUp{};
  backtrace(warmUp.data(), 1);  // Loads what it needs now, not in the handler.
  struct sigaction action = {};
  action.sa_sigaction = WhereItStopped;
  action.sa_flags = SA_SIGINFO | SA_RESETHAND;
  for (const int signal : {SIGSEGV, SIGBUS, SIGALRM}) sigaction(signal, &action, nullptr);
  alarm(kSecondsPerPoint);
}

bool IsHalfWay(const CallFailed& refusal) {
  return refusal.number == ZQ_MSG_NOT_INITIALISED && std::strstr(refusal.what(), "cannot start again") != nullptr;
}

bool IsLackOfMemory(uint32_t number) {
  // OpenSSL does not always say that it failed for lack of memory, and no entry at all means that the entry itself
  // lacked memory.
  return number == ZQ_MSG_NO_MEMORY || number == ZQ_MSG_NO_MEMORY_FOR_DECODING || number == ZQ_MSG_ENCRYPTION_FAILED ||
         number == 0;
}

// With memory back: whether ICU itself still refuses its table of encoding names.
bool IcuStaysFailed() {
  UErrorCode error = U_ZERO_ERROR;
  ucnv_countAliases("UTF-8", &error);
  return U_FAILURE(error);
}

// What a call that OpenSSL fails gives: OpenSSL may say that it lacks memory when an earlier lack made it fail for
// good.
bool IsFromOpenSsl(uint32_t number) { return number == ZQ_MSG_ENCRYPTION_FAILED || number == ZQ_MSG_NO_MEMORY; }

// With memory back: whether OpenSSL itself still refuses the algorithms that passwords use, or random bytes.
bool OpenSslStaysFailed() {
  if (OSSL_LIB_CTX_get0_global_default() == nullptr) return true;  // Any other call would crash.
  EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "DES-EDE3-CBC", nullptr);
  EVP_MD* const md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
  EVP_MAC* const hmac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
  unsigned char byte = 0;
  const bool failed = cipher == nullptr || md5 == nullptr || hmac == nullptr || RAND_bytes(&byte, 1) != 1;
  EVP_CIPHER_free(cipher);
  EVP_MD_free(md5);
  EVP_MAC_free(hmac);
  return failed;
}

struct Baseline {
  uint64_t allocations = 0;
  std::vector<uint64_t> openSslAllocations;
  std::string run;
  std::string after;
};

struct ColdSweep {
  ColdJob job;
  bool lasting;  // Whether memory stays short once it has failed.
};

void PrintTo(const ColdSweep& sweep, std::ostream* out) {
  *out << sweep.job.name << (sweep.lasting ? "_Lasting" : "_Once");
}

void WriteAll(int descriptor, const void* data, size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = write(descriptor, bytes, size);
    if (written <= 0) _exit(static_cast<int>(Outcome::kOtherExit));
    bytes += written;
    size -= static_cast<size_t>(written);
  }
}

void WriteText(int descriptor, const std::string& text) {
  const uint64_t size = text.size();
  WriteAll(descriptor, &size, sizeof size);
  WriteAll(descriptor, text.data(), text.size());
}

void WriteNumbers(int descriptor, const std::vector<uint64_t>& numbers) {
  const uint64_t count = numbers.size();
  WriteAll(descriptor, &count, sizeof count);
  WriteAll(descriptor, numbers.data(), numbers.size() * sizeof(uint64_t));
}

// Reads what WriteAll, WriteText and WriteNumbers wrote, in the same order.
class Received {
 public:
  explicit Received(std::string bytes) : bytes_(std::move(bytes)) {}

  void Take(void* into, size_t size) {
    if (bytes_.size() - at_ < size) throw std::runtime_error("the measuring child wrote too little");
    bytes_.copy(static_cast<char*>(into), size, at_);
    at_ += size;
  }

  uint64_t Number() {
    uint64_t number = 0;
    Take(&number, sizeof number);
    return number;
  }

  std::string Text() {
    std::string text(Number(), '\0');
    Take(text.data(), text.size());
    return text;
  }

  std::vector<uint64_t> Numbers() {
    std::vector<uint64_t> numbers(Number());
    Take(numbers.data(), numbers.size() * sizeof(uint64_t));
    return numbers;
  }

 private:
  std::string bytes_;
  size_t at_ = 0;
};

std::string ReadFromStart(int descriptor) {
  std::string bytes;
  std::array<char, 65536> buffer{};
  for (off_t at = 0;;) {
    const ssize_t got = pread(descriptor, buffer.data(), buffer.size(), at);
    if (got <= 0) return bytes;
    bytes.append(buffer.data(), static_cast<size_t>(got));
    at += got;
  }
}

// Runs the job in a child with no allocation failing, and counts the allocations of its run. The child writes to a
// file, so that the parent need not read while it waits.
Baseline Measure(const ColdJob& job) {
  const std::unique_ptr<FILE, decltype(&std::fclose)> file(std::tmpfile(), &std::fclose);
  if (!file) throw std::system_error(errno, std::generic_category(), "tmpfile");
  const int descriptor = fileno(file.get());
  const uint64_t only[] = {0};
  const std::vector<ChildEnd> ends = RunInChildren(
      only,
      [&](uint64_t /*point*/) {
        try {
          job.before();
          FailingProcessAllocation counting(UINT64_MAX);
          const std::string run = counting.During(job.run);
          const uint64_t allocations = counting.Made();
          WriteAll(descriptor, &allocations, sizeof allocations);
          WriteNumbers(descriptor, counting.Attributed());
          WriteText(descriptor, run);
          WriteText(descriptor, job.after());
        } catch (const std::exception& failure) {
          std::fprintf(stderr, "%s\n", failure.what());
          _exit(static_cast<int>(Outcome::kWrongResult));
        }
        _exit(0);
      },
      1, kChildLimit);
  if (ends.at(0).overran) throw std::runtime_error("the job hangs with every allocation served");
  if (ends.at(0).waitStatus != 0) throw std::runtime_error("the job fails with every allocation served");

  Received received(ReadFromStart(descriptor));
  Baseline baseline;
  baseline.allocations = received.Number();
  baseline.openSslAllocations = received.Numbers();
  baseline.run = received.Text();
  baseline.after = received.Text();
  return baseline;
}

// In the child: fails the allocation of the index (and every later one, if lasting) during the job's run.
[[noreturn]] void RunPoint(const ColdSweep& sweep, const Baseline& baseline, uint64_t index) {
  ClassifyStops();
  const ColdJob& job = sweep.job;
  Outcome outcome = Outcome::kRightResult;
  bool succeeded = false;  // Whether the run reported no failure: all that it made must then work.
  try {
    job.before();
    FailingProcessAllocation failure(index, sweep.lasting);
    try {
      const std::string result = failure.During(job.run);
      succeeded = true;
      if (result != baseline.run) outcome = Outcome::kWrongResult;
    } catch (const CallFailed& refusal) {
      outcome = IsLackOfMemory(refusal.number) ? Outcome::kLackOfMemory : Outcome::kWrongResult;
      if (outcome == Outcome::kWrongResult)
        std::fprintf(stderr, "point %llu: %s\n", (unsigned long long)index, refusal.what());
    } catch (const std::bad_alloc&) {
      outcome = Outcome::kLackOfMemory;  // The job's own allocation.
    }
    if (job.after() != baseline.after) outcome = succeeded ? Outcome::kFalseSuccess : Outcome::kNotRecovered;
  } catch (const CallFailed& refusal) {
    outcome = succeeded                                                ? Outcome::kFalseSuccess
              : IsHalfWay(refusal)                                     ? Outcome::kXercesHalfWay
              : IsFromOpenSsl(refusal.number) && OpenSslStaysFailed()  ? Outcome::kOpenSslStaysFailed
              : refusal.number == ZQ_MSG_NO_MEMORY && IcuStaysFailed() ? Outcome::kIcuStaysFailed
                                                                       : Outcome::kNotRecovered;
    if (outcome == Outcome::kNotRecovered || outcome == Outcome::kFalseSuccess)
      std::fprintf(stderr, "point %llu, once memory was back: %s\n", (unsigned long long)index, refusal.what());
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "point %llu, once memory was back: %s\n", (unsigned long long)index, failure.what());
    outcome = succeeded ? Outcome::kFalseSuccess : Outcome::kNotRecovered;
  }
  _exit(static_cast<int>(outcome));
}

using Tally = std::map<Outcome, std::vector<uint64_t>>;  // The points of each outcome, in ascending order.

Tally TallyOf(const std::vector<ChildEnd>& ends) {
  Tally tally;
  for (const ChildEnd& end : ends) tally[OutcomeOf(end)].push_back(end.point);
  for (auto& [outcome, points] : tally) std::ranges::sort(points);
  return tally;
}

// The outcomes that fail a sweep, each with its first points.
std::vector<std::string> FailuresOf(const Tally& tally, bool startsLibraries) {
  std::vector<std::string> failures;
  for (const auto& [outcome, at] : tally) {
    if (outcome == Outcome::kRightResult || outcome == Outcome::kLackOfMemory) continue;
    const bool named = outcome == Outcome::kCrashedInIcu || outcome == Outcome::kHungInIcu ||
                       outcome == Outcome::kXercesHalfWay || outcome == Outcome::kIcuStaysFailed ||
                       outcome == Outcome::kCrashedInOpenSsl || outcome == Outcome::kOpenSslStaysFailed;
    if (named && startsLibraries) continue;
    std::string failure = std::string(kOutcomeNames.at(outcome)) + " at";
    for (size_t shown = 0; shown < at.size() && shown < 20; ++shown) failure += " " + std::to_string(at[shown]);
    failures.push_back(failure + (at.size() > 20 ? " ..." : ""));
  }
  return failures;
}

// OpenSSL's first start: its allocations from the first on, until the others make hundreds in a row. Whoever
// begins it (here libcurl, as it starts libssh2 inside Xerces's set-up), a failure in it may spoil OpenSSL for good
// while the start reports success.
std::vector<uint64_t> OpenSslStart(const std::vector<uint64_t>& openSslAllocations) {
  constexpr uint64_t kGap = 256;  // Far more than those that come between OpenSSL's own, far fewer than come after.
  std::vector<uint64_t> start;
  for (const uint64_t index : openSslAllocations) {
    if (!start.empty() && index - start.back() > kGap) break;
    start.push_back(index);
  }
  return start;
}

// Evenly spaced points, and in a sweep that starts the libraries every allocation of OpenSSL's first start.
std::vector<uint64_t> PointsToTry(const Baseline& baseline, const ColdJob& job, uint64_t stride) {
  std::set<uint64_t> points;
  for (uint64_t index = Setting("ZQXML_COLD_SWEEP_SEED", 1) % stride; index < baseline.allocations; index += stride)
    points.insert(index);
  if (job.startsLibraries) {
    const std::vector<uint64_t> start = OpenSslStart(baseline.openSslAllocations);
    points.insert(start.begin(), start.end());
  }
  return {points.begin(), points.end()};
}

class ColdAllocationSweep : public testing::TestWithParam<ColdSweep> {};

TEST_P(ColdAllocationSweep, GivesTheRightResultOrReportsLackOfMemoryAndRecovers) {
  const ColdSweep& sweep = GetParam();
  const Baseline baseline = Measure(sweep.job);
  const uint64_t wanted = Setting("ZQXML_COLD_SWEEP_POINTS", 500);
  const uint64_t stride = wanted == 0 ? 1 : std::max<uint64_t>(1, baseline.allocations / wanted);
  const uint64_t parallel = std::max<uint64_t>(1, Setting("ZQXML_COLD_SWEEP_JOBS", 3));
  if (std::getenv("ZQXML_COLD_SWEEP_AT") != nullptr) RunPoint(sweep, baseline, Setting("ZQXML_COLD_SWEEP_AT", 0));

  const std::vector<uint64_t> points = PointsToTry(baseline, sweep.job, stride);
  const Tally tally = TallyOf(RunInChildren(
      points, [&](uint64_t index) { RunPoint(sweep, baseline, index); }, parallel, kChildLimit));

  std::string summary;
  for (const auto& [outcome, at] : tally) summary += ", " + std::to_string(at.size()) + " " + kOutcomeNames.at(outcome);
  std::printf("%llu allocations, %zu tried: every %llu%s%s failing%s\n", (unsigned long long)baseline.allocations,
              points.size(), (unsigned long long)stride,
              sweep.job.startsLibraries ? " and each of OpenSSL's first start" : "",
              sweep.lasting ? " from then on" : "", summary.c_str());
  for (const std::string& failure : FailuresOf(tally, sweep.job.startsLibraries)) ADD_FAILURE() << failure;
}

// A child that blocks every signal that might end it, its alarm's too, and so only a kill from outside ends.
[[noreturn]] void Hang() {
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, nullptr);
  for (;;) pause();
}

TEST(ColdSweepLimit, KillsAChildThatHangsAndFailsItsPoint) {
  const uint64_t points[] = {1, 2, 3, 4};
  const auto start = std::chrono::steady_clock::now();
  const Tally tally = TallyOf(RunInChildren(
      points,
      [](uint64_t point) {
        if (point == 3) Hang();
        _exit(static_cast<int>(Outcome::kRightResult));
      },
      2, std::chrono::milliseconds(300)));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(tally, (Tally{{Outcome::kRightResult, {1, 2, 4}}, {Outcome::kHung, {3}}}));
  EXPECT_THAT(FailuresOf(tally, true), testing::ElementsAre("hung at 3"));
}

std::vector<ColdSweep> AllSweeps() {
  std::vector<ColdSweep> sweeps;
  for (ColdJob& job : AllColdJobs()) {
    sweeps.push_back({job, false});
    sweeps.push_back({std::move(job), true});
  }
  return sweeps;
}

INSTANTIATE_TEST_SUITE_P(Jobs, ColdAllocationSweep, testing::ValuesIn(AllSweeps()), testing::PrintToStringParamName());

}  // namespace
}  // namespace zqxml::test
