// Running a test in other surroundings than the suite's own, which are the C locale, UTC and made-up keys.
#pragma once

#include <initializer_list>
#include <string>

namespace zqxml::test {

// Locales that the build compiles for the tests. Both write a decimal comma.
inline const std::string kLatin1Locale = "LC_ALL=de_DE.ISO-8859-1";
inline const std::string kWindowsLocale = "LC_ALL=de_DE.CP1252";

// Keeps the test program from calling InitXMLParser.
inline const std::string kUninitialised = "ZQXML_TEST_UNINITIALISED=1";

// For settings that the library reads once per process. Runs the current test again in a child process with the
// NAME=value settings added, and fails if it fails there. True only in that child:
//
//   if (!InChildProcess({kLatin1Locale})) return;
bool InChildProcess(std::initializer_list<std::string> settings);

// Changes the time zone for a scope. POSIX rules such as "CET-1CEST,M3.5.0,M10.5.0/3" need no zone files.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone);
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;
  ~ScopedTimeZone();
};

}  // namespace zqxml::test
