#include "util/file.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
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

// A write to a pipe or socket whose reader has gone raises SIGPIPE, which ends a host that does not ignore it. The
// signal stays blocked on this thread while writing, and one that a write raised is taken back before the mask is
// restored; one that was pending already is the host's.
class SigpipeHeld {
 public:
  SigpipeHeld() noexcept {
    sigemptyset(&sigpipe_);
    sigaddset(&sigpipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &sigpipe_, &hostMask_);
    wasPending_ = IsPending();
  }

  ~SigpipeHeld() { pthread_sigmask(SIG_SETMASK, &hostMask_, nullptr); }

  SigpipeHeld(const SigpipeHeld&) = delete;
  SigpipeHeld& operator=(const SigpipeHeld&) = delete;

  // After a write failed with EPIPE.
  void TakeBackRaised() const noexcept {
    if (wasPending_) return;
    const timespec now = {};
    RetryInterrupted([&] { return sigtimedwait(&sigpipe_, nullptr, &now); });
  }

 private:
  static bool IsPending() noexcept {
    sigset_t pending;
    return sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
  }

  sigset_t sigpipe_;
  sigset_t hostMask_;
  bool wasPending_;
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

void WriteAll(int descriptor, std::string_view bytes) {
  const SigpipeHeld held;
  while (!bytes.empty()) {
    const ssize_t count = RetryInterrupted([&] { return write(descriptor, bytes.data(), bytes.size()); });
    if (count <= 0) {
      if (count < 0 && errno == EPIPE) held.TakeBackRaised();
      throw ZQXMLException(Message::WriteFailed);
    }
    bytes.remove_prefix(static_cast<size_t>(count));
  }
}

void AppendFile(const char* path, std::string_view bytes) {
  File file(path, O_WRONLY | O_CREAT | O_APPEND);
  if (!file.IsOpen()) throw ZQXMLException(Message::CannotOpenOutput);
  WriteAll(file.Descriptor(), bytes);
  if (!file.Close()) throw ZQXMLException(Message::WriteFailed);
}

}  // namespace zqxml
