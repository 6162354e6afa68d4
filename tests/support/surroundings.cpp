/*
 * Sets the time zone, locale and key file before the tests run, then starts the library, and lets
 * a test run itself again in a child process with other settings. ZQXML_TEST_CHILD marks that
 * child: SetUp then leaves its locale and key file as they came, and InChildProcess returns true
 * instead of starting one more process.
 */
#include "support/surroundings.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "support/status.h"
#include "zqxml/library.h"

namespace zqxml::test {
namespace {

bool IsChildProcess() { return std::getenv("ZQXML_TEST_CHILD") != nullptr; }

void SetTimeZone(const char* zone) {
  setenv("TZ", zone, 1);
  tzset();
}

class SuiteSurroundings : public testing::Environment {
  void SetUp() override {
    SetTimeZone("UTC0");
    if (!IsChildProcess()) setenv("LC_ALL", "C", 1);
    setenv("ZQCRYPTOKEYS", ZQXML_TEST_DATA "/crypt/keys.txt", IsChildProcess() ? 0 : 1);
    if (std::getenv("ZQXML_TEST_UNINITIALISED") != nullptr) return;
    Status status;
    if (InitXMLParser(status) != ZQ_STATUS_OK) throw std::runtime_error(status.Describe());
  }
};

// Registers during static initialisation, so that SetUp runs before the first test. GoogleTest
// owns and deletes the object.
const testing::Environment* const kSuiteSurroundings = testing::AddGlobalTestEnvironment(new SuiteSurroundings);

}  // namespace

bool InChildProcess(std::initializer_list<std::string> settings) {
  if (IsChildProcess()) return true;
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  // env takes NAME=value words up to the first word of another form, so the settings must come
  // before the program.
  std::vector<std::string> words = {"env", "ZQXML_TEST_CHILD=1", "LOCPATH=" ZQXML_TEST_LOCALES};
  words.insert(words.end(), settings);
  words.push_back(std::filesystem::read_symlink("/proc/self/exe"));
  words.push_back(std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name());
  words.emplace_back("--gtest_brief=1");

  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  // Stays -1 when the spawn fails, so that the check below fails too.
  int waitStatus = -1;
  if (posix_spawnp(&child, "env", nullptr, nullptr, arguments.data(), environ) == 0) waitpid(child, &waitStatus, 0);
  EXPECT_EQ(waitStatus, 0) << "the test failed in its child process";
  return false;
}

ScopedTimeZone::ScopedTimeZone(const char* zone) { SetTimeZone(zone); }

// Goes back to the suite's zone, not to that of an enclosing scope.
ScopedTimeZone::~ScopedTimeZone() { SetTimeZone("UTC0"); }

}  // namespace zqxml::test

// The C library's newlocale never frees its copy of LOCPATH, which only these tests set.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() { return "leak:argz_add_sep"; }
