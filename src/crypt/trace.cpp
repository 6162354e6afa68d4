/*
 * Writes trace lines to the file that ZQCRYPTOTRACE names, each stamped with time, process and
 * thread. The first CryptoTrace call on a thread that is not silent opens the file, and a call
 * passes only if its mask shares a bit with the level. Without a file the level stays 0, which
 * keeps Write from using a null file_.
 */
#include "crypt/trace.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>

#include "util/numbers.h"
#include "util/unload.h"
#include "zqutl/local_time.h"

namespace zqxml {
namespace {

constexpr uint32_t kDefaultLevel = 3;
constexpr uint32_t kAlwaysInLevel = 19;

tm CryptoLocalTime() { return BreakDownLocalTime(GetCurrentSeconds()).value_or(tm{}); }

// Has no destructor, since threads of the host may still trace while the process exits.
class TraceFile {
 public:
  TraceFile() {
    const char* path = std::getenv("ZQCRYPTOTRACE");
    if (!path || !*path) return;
    file_ = std::fopen(path, "a+e");
    if (!file_) return;

    const char* level = std::getenv("ZQCRYPTOTRACELEVEL");
    // Levels are bit masks: 4 becomes 4 | 19 = 23, so the bits 1, 2 and 16 are on whatever number
    // is given.
    level_ = level && *level ? ParseUnsigned(level) | kAlwaysInLevel : kDefaultLevel;
    WriteStamp();
    std::fprintf(file_, "Trace file Opened TraceLevel(%d)\n---------------------------------------------------------\n",
                 static_cast<int>(level_));
    std::fflush(file_);
  }

  bool Wants(uint32_t mask) const { return (level_ & mask) != 0; }

  void Write(const char* format, va_list arguments) {
    // Keeps a stamp and its text together when several threads trace.
    const std::lock_guard lock(mutex_);
    WriteStamp();
    std::vfprintf(file_, format, arguments);
    std::fflush(file_);
  }

  void Close() {
    // With the level at 0, Wants turns down the calls that come later.
    level_ = 0;
    if (file_) std::fclose(file_);
  }

 private:
  void WriteStamp() {
    const tm now = CryptoLocalTime();
    char stamp[31];
    if (std::strftime(stamp, sizeof stamp, "%a %b %d %Y %H:%M:%S", &now) == 0) stamp[0] = '\0';
    std::fprintf(file_, "%s (%d:%ld) ", stamp, getpid(), static_cast<long>(gettid()));
  }

  std::FILE* file_ = nullptr;
  uint32_t level_ = 0;
  std::mutex mutex_;
};

// Kept per thread, so that a SilentTrace leaves the tracing of other threads on.
thread_local bool silent = false;

TraceFile& CryptoTraceOpen() {
  static TraceFile trace;
  static const AtUnload kClose([] { trace.Close(); });
  return trace;
}

}  // namespace

void CryptoTrace(uint32_t mask, const char* format, ...) {
  if (silent) return;
  TraceFile& trace = CryptoTraceOpen();
  if (!trace.Wants(mask)) return;

  va_list arguments;
  va_start(arguments, format);
  trace.Write(format, arguments);
  va_end(arguments);
}

SilentTrace::SilentTrace() { silent = true; }

SilentTrace::~SilentTrace() { silent = false; }

}  // namespace zqxml
