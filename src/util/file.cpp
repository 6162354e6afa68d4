#include "util/file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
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
  while (!bytes.empty()) {
    const ssize_t count = RetryInterrupted([&] { return write(descriptor, bytes.data(), bytes.size()); });
    if (count <= 0) throw ZQXMLException(Message::WriteFailed);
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
