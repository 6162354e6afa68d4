#pragma once

#include <sys/types.h>

#include <cstddef>
#include <span>
#include <string_view>

namespace zqxml {

// An open file, closed by its destructor and not inherited by the host's child processes.
class File {
 public:
  // Flags and mode are those of open(2). A null path cannot be opened.
  File(const char* path, int flags, mode_t mode = 0666) noexcept;
  ~File() { Close(); }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  bool IsOpen() const noexcept { return descriptor_ >= 0; }
  int Descriptor() const noexcept { return descriptor_; }

  // Fills the buffer, short only at the end of the file. Returns the count, or -1 when reading fails.
  ssize_t Read(std::span<char> buffer) const noexcept;

  // False when the system reports that written data was lost.
  bool Close() noexcept;

 private:
  int descriptor_;
};

// Continues after short and interrupted writes. Returns 0, or the error that stopped it, also where the reader has gone
// or the host's limit on the size of files is reached: the host never sees SIGPIPE or SIGXFSZ.
int WriteEvery(int descriptor, std::string_view bytes) noexcept;

// Likewise, but throws Message::WriteFailed.
void WriteAll(int descriptor, std::string_view bytes);

// Throws Message::CannotOpenOutput or Message::WriteFailed.
void AppendFile(const char* path, std::string_view bytes);

}  // namespace zqxml
