// A program of its own, as it takes the place of the allocator for every library in the process. It never sets the
// library up: each failure point runs in a child that it forks, which meets every one-time set-up afresh.
//
// ZQXML_COLD_SWEEP_POINTS=N tries N points of each sweep, evenly spaced from a start that ZQXML_COLD_SWEEP_SEED
// moves (0 tries them all); ZQXML_COLD_SWEEP_JOBS children run at once. ZQXML_COLD_SWEEP_AT=N runs point N alone and
// in this process, for a debugger (with --gtest_filter for the sweep).
#include <dlfcn.h>
#include <execinfo.h>
#include <sys/wait.h>
#include <unicode/ucnv.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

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

class Surroundings : public testing::Environment {
  void SetUp() override { SetSweepSurroundings(); }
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
    {Outcome::kCrashed, "crashed"},
    {Outcome::kAborted, "aborted"},
    {Outcome::kHung, "hung"},
    {Outcome::kOtherExit, "other exit"},
};

Outcome OutcomeOf(int waitStatus) {
  if (WIFEXITED(waitStatus)) {
    const int code = WEXITSTATUS(waitStatus);
    const bool own =
        code >= static_cast<int>(Outcome::kRightResult) && code <= static_cast<int>(Outcome::kNotRecovered);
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

// Longer than any point takes under the address sanitizer.
constexpr unsigned kSecondsPerPoint = 20;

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

// Runs the job in a child with no allocation failing, and counts the allocations of its run.
Baseline Measure(const ColdJob& job) {
  std::array<int, 2> pipeEnds{};
  if (pipe(pipeEnds.data()) != 0) throw std::system_error(errno, std::generic_category());
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    try {
      job.before();
      FailingProcessAllocation counting(UINT64_MAX);
      const std::string run = counting.During(job.run);
      const uint64_t allocations = counting.Made();
      WriteAll(pipeEnds[1], &allocations, sizeof allocations);
      WriteText(pipeEnds[1], run);
      WriteText(pipeEnds[1], job.after());
    } catch (const std::exception& failure) {
      std::fprintf(stderr, "%s\n", failure.what());
      _exit(static_cast<int>(Outcome::kWrongResult));
    }
    _exit(0);
  }
  close(pipeEnds[1]);
  std::string received;
  std::array<char, 65536> buffer{};
  for (ssize_t got = 0; (got = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;)
    received.append(buffer.data(), got);
  close(pipeEnds[0]);
  int waitStatus = -1;
  waitpid(child, &waitStatus, 0);
  if (waitStatus != 0) throw std::runtime_error("the job fails with every allocation served");

  Baseline baseline;
  size_t at = 0;
  const auto take = [&](void* into, size_t size) {
    received.copy(static_cast<char*>(into), size, at);
    at += size;
  };
  const auto takeText = [&](std::string& into) {
    uint64_t size = 0;
    take(&size, sizeof size);
    into = received.substr(at, size);
    at += size;
  };
  take(&baseline.allocations, sizeof baseline.allocations);
  takeText(baseline.run);
  takeText(baseline.after);
  return baseline;
}

// In the child: fails the allocation of the index (and every later one, if lasting) during the job's run.
[[noreturn]] void RunPoint(const ColdSweep& sweep, const Baseline& baseline, uint64_t index) {
  ClassifyStops();
  const ColdJob& job = sweep.job;
  Outcome outcome = Outcome::kRightResult;
  try {
    job.before();
    FailingProcessAllocation failure(index, sweep.lasting);
    try {
      if (failure.During(job.run) != baseline.run) outcome = Outcome::kWrongResult;
    } catch (const CallFailed& refusal) {
      outcome = IsLackOfMemory(refusal.number) ? Outcome::kLackOfMemory : Outcome::kWrongResult;
      if (outcome == Outcome::kWrongResult)
        std::fprintf(stderr, "point %llu: %s\n", (unsigned long long)index, refusal.what());
    } catch (const std::bad_alloc&) {
      outcome = Outcome::kLackOfMemory;  // The job's own allocation.
    }
    if (job.after() != baseline.after) outcome = Outcome::kNotRecovered;
  } catch (const CallFailed& refusal) {
    outcome = IsHalfWay(refusal)                                       ? Outcome::kXercesHalfWay
              : IsFromOpenSsl(refusal.number) && OpenSslStaysFailed()  ? Outcome::kOpenSslStaysFailed
              : refusal.number == ZQ_MSG_NO_MEMORY && IcuStaysFailed() ? Outcome::kIcuStaysFailed
                                                                       : Outcome::kNotRecovered;
    if (outcome == Outcome::kNotRecovered)
      std::fprintf(stderr, "point %llu, once memory was back: %s\n", (unsigned long long)index, refusal.what());
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "point %llu, once memory was back: %s\n", (unsigned long long)index, failure.what());
    outcome = Outcome::kNotRecovered;
  }
  _exit(static_cast<int>(outcome));
}

class ColdAllocationSweep : public testing::TestWithParam<ColdSweep> {};

TEST_P(ColdAllocationSweep, GivesTheRightResultOrReportsLackOfMemoryAndRecovers) {
  const ColdSweep& sweep = GetParam();
  const Baseline baseline = Measure(sweep.job);
  const uint64_t wanted = Setting("ZQXML_COLD_SWEEP_POINTS", 500);
  const uint64_t stride = wanted == 0 ? 1 : std::max<uint64_t>(1, baseline.allocations / wanted);
  const uint64_t parallel = std::max<uint64_t>(1, Setting("ZQXML_COLD_SWEEP_JOBS", 3));
  if (std::getenv("ZQXML_COLD_SWEEP_AT") != nullptr) RunPoint(sweep, baseline, Setting("ZQXML_COLD_SWEEP_AT", 0));

  std::map<pid_t, uint64_t> running;  // The point of each child.
  std::map<Outcome, std::vector<uint64_t>> points;
  const auto reap = [&] {
    int waitStatus = 0;
    const pid_t child = wait(&waitStatus);
    ASSERT_GT(child, 0);
    points[OutcomeOf(waitStatus)].push_back(running.at(child));
    running.erase(child);
  };
  std::fflush(nullptr);
  for (uint64_t index = Setting("ZQXML_COLD_SWEEP_SEED", 1) % stride; index < baseline.allocations; index += stride) {
    while (running.size() >= parallel) reap();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) RunPoint(sweep, baseline, index);
    running.emplace(child, index);
  }
  while (!running.empty()) reap();

  std::string summary;
  for (const auto& [outcome, at] : points)
    summary += ", " + std::to_string(at.size()) + " " + kOutcomeNames.at(outcome);
  std::printf("%llu allocations, every %llu failing%s%s\n", (unsigned long long)baseline.allocations,
              (unsigned long long)stride, sweep.lasting ? " from then on" : "", summary.c_str());
  for (const auto& [outcome, at] : points) {
    if (outcome == Outcome::kRightResult || outcome == Outcome::kLackOfMemory) continue;
    const bool named = outcome == Outcome::kCrashedInIcu || outcome == Outcome::kHungInIcu ||
                       outcome == Outcome::kXercesHalfWay || outcome == Outcome::kIcuStaysFailed ||
                       outcome == Outcome::kCrashedInOpenSsl || outcome == Outcome::kOpenSslStaysFailed;
    if (named && sweep.job.startsLibraries) continue;
    std::string list;
    for (size_t shown = 0; shown < at.size() && shown < 20; ++shown) list += " " + std::to_string(at[shown]);
    ADD_FAILURE() << kOutcomeNames.at(outcome) << " at" << list << (at.size() > 20 ? " ..." : "");
  }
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
