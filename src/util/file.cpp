#include "util/file.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string_view>
#include <utility>

#include "util/exception.h"

namespace zqxml {
namespace {

template <class SystemCall>
auto RetryInterrupted(SystemCall call) {
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

// The signals pending for this thread alone, not for the whole process, or none where that cannot be read.
std::optional<uint64_t> ThreadPendingSignals() noexcept {
  const int descriptor = RetryInterrupted([] { return open("/proc/thread-self/status", O_RDONLY | O_CLOEXEC); });
  if (descriptor < 0) return std::nullopt;
  std::array<char, 8192> status{};
  const ssize_t count = RetryInterrupted([&] { return read(descriptor, status.data(), status.size()); });
  close(descriptor);
  constexpr std::string_view kField = "\nSigPnd:\t";
  const std::string_view text(status.data(), count > 0 ? static_cast<size_t>(count) : 0);
  const size_t at = text.find(kField);
  if (at == std::string_view::npos) return std::nullopt;
  uint64_t signals = 0;
  const char* const start = text.data() + at + kField.size();
  if (std::from_chars(start, text.data() + text.size(), signals, 16).ec != std::errc()) return std::nullopt;
  return signals;
}

bool IsIn(uint64_t signals, int signal) { return ((signals >> (signal - 1)) & 1U) != 0; }

// A write to a pipe or socket whose reader has gone raises SIGPIPE, and one past the host's limit on the size of files
// raises SIGXFSZ: either ends a host that does not ignore it. Both stay blocked on this thread while writing, and one
// that a write raised is taken back before the mask is restored; one that was pending already is the host's. A write
// raises it for its thread, so one pending for the whole process does not stop it: the one taken back is then the
// thread's, which the kernel gives first.
class WriteSignalsHeld {
 public:
  WriteSignalsHeld() noexcept {
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGPIPE);
    sigaddset(&signals_, SIGXFSZ);
    pthread_sigmask(SIG_BLOCK, &signals_, &hostMask_);
    sigset_t pending;
    sigemptyset(&pending);
    sigpending(&pending);
    sigemptyset(&raisable_);
    std::optional<uint64_t> threadPending;
    for (const int signal : {SIGPIPE, SIGXFSZ}) {
      if (sigismember(&pending, signal) == 1) {
        if (!threadPending) threadPending = ThreadPendingSignals();
        if (!threadPending || IsIn(*threadPending, signal)) continue;
      }
      sigaddset(&raisable_, signal);
    }
  }

  ~WriteSignalsHeld() { pthread_sigmask(SIG_SETMASK, &hostMask_, nullptr); }

  WriteSignalsHeld(const WriteSignalsHeld&) = delete;
  WriteSignalsHeld& operator=(const WriteSignalsHeld&) = delete;

  // After a write failed with the error.
  void TakeBackRaised(int error) const noexcept {
    const int signal = error == EPIPE ? SIGPIPE : error == EFBIG ? SIGXFSZ : 0;
    if (signal == 0 || sigismember(&raisable_, signal) != 1) return;
    sigset_t raised;
    sigemptyset(&raised);
    sigaddset(&raised, signal);
    const timespec now = {};
    RetryInterrupted([&] { return sigtimedwait(&raised, nullptr, &now); });
    errno = error;
  }

 private:
  sigset_t signals_;
  sigset_t hostMask_;
  sigset_t raisable_;  // Those that were not pending before.
};

}  // namespace

File::File(const char* path, int flags, mode_t mode) noexcept
    : descriptor_(path == nullptr ? -1 : RetryInterrupted([&] { return open(path, flags | O_CLOEXEC, mode); })) {}

ssize_t File::Read(std::span<char> buffer) const noexcept {
  std::span<char> rest = buffer;
  while (!rest.empty()) {
    const ssize_t count = RetryInterrupted([&] { return read(descriptor_, rest.data(), rest.size()); });
    if (count < 0) return -1;
    if (count == 0) break;
    rest = rest.subspan(static_cast<size_t>(count));
  }
  return rest.data() - buffer.data();
}

bool File::Close() noexcept { return !IsOpen() || close(std::exchange(descriptor_, -1)) == 0; }

int WriteEvery(int descriptor, std::string_view bytes) noexcept {
  const WriteSignalsHeld held;
  while (!bytes.empty()) {
    const ssize_t count = RetryInterrupted([&] { return write(descriptor, bytes.data(), bytes.size()); });
    if (count <= 0) {
      const int error = count < 0 ? errno : EIO;
      held.TakeBackRaised(error);
      return error;
    }
    bytes.remove_prefix(static_cast<size_t>(count));
  }
  return 0;
}

void WriteAll(int descriptor, std::string_view bytes) {
  if (WriteEvery(descriptor, bytes) != 0) throw ZQXMLException(Message::WriteFailed);
}

void AppendFile(const char* path, std::string_view bytes) {
  File file(path, O_WRONLY | O_CREAT | O_APPEND);
  if (!file.IsOpen()) throw ZQXMLException(Message::CannotOpenOutput);
  WriteAll(file.Descriptor(), bytes);
  if (!file.Close()) throw ZQXMLException(Message::WriteFailed);
}

}  // namespace zqxml
